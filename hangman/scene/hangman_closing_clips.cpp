// The eight closing animations of a Hangman round, each a few seconds of the figure and its
// props with the sound hooks at the moments they belong to. Offsets are in art units.
#include "hangman_closing_rig.h"

namespace hangman_scene::closing {

namespace {
const Color kCharred{0.28f, 0.28f, 0.34f, 1};
// A winner steps out from under the rope.
constexpr float kFreeX = 80;
}  // namespace

// Resting in a beach hammock, swaying, to a gentle snore.
AnimState Hamaca() {
    ClipWriter w(2.0f, /*loop=*/true);
    w.Show("Hammock").Show("Figure").Show("Figure/Head/FaceHappy");
    w.Grow("Figure", {{0, 0.62f, 0.62f}});
    w.Turn("Figure", {{0, 86}, {1.0f, 94}, {2.0f, 86}});
    w.Move("Figure", {{0, -44, 14}, {1.0f, -44, 22}, {2.0f, -44, 14}});
    w.Turn("Hammock", {{0, -2}, {1.0f, 2}, {2.0f, -2}});
    w.Turn("Figure/ArmLeft", {{0, -150}});  // a hand behind the head
    w.Turn("Figure/ArmRight", {{0, 30}});
    w.Call(0, "PlayPlaya");
    return w.Done();
}

// Dancing on the beat with notes floating up.
AnimState Baile() {
    const float b = 0.47f;  // one beat at 128 a minute
    ClipWriter w(2 * b, /*loop=*/true);
    w.Show("Figure").Show("Figure/Head/FaceHappy").Show("NoteA").Show("NoteB");
    const float x = kFreeX;
    w.Move("Figure", {{0, x, 0}, {b / 2, x, -26}, {b, x, 0}, {1.5f * b, x, -26}, {2 * b, x, 0}});
    w.Turn("Figure", {{0, -6}, {b, 6}, {2 * b, -6}});
    w.Turn("Figure/Head", {{0, 8}, {b, -8}, {2 * b, 8}});
    w.Turn("Figure/ArmLeft", {{0, -30}, {b / 2, -115}, {b, -30}, {1.5f * b, -115}, {2 * b, -30}});
    w.Turn("Figure/ArmRight", {{0, 115}, {b / 2, 30}, {b, 115}, {1.5f * b, 30}, {2 * b, 115}});
    w.Turn("Figure/LegLeft", {{0, 0}, {b / 2, -28}, {b, 0}, {2 * b, 0}});
    w.Turn("Figure/LegRight", {{0, 0}, {b, 0}, {1.5f * b, 28}, {2 * b, 0}});
    w.Move("NoteA", {{0, 0, 40}, {2 * b, -30, -110}}, Ease::Linear);
    w.Fade("NoteA", {{0, 0}, {0.2f, 1}, {2 * b, 0}});
    w.Move("NoteB", {{0, 0, 40}, {b, 20, -50}, {2 * b, 20, -50}}, Ease::Linear);
    w.Fade("NoteB", {{0, 0}, {b / 2, 1}, {b, 0}, {2 * b, 0}});
    w.Call(0, "PlayBaile");
    return w.Done();
}

// Raising the phone for a selfie: two flashes.
AnimState Selfie() {
    ClipWriter w(3.0f);
    w.Show("Figure").Show("Figure/Head/FaceHappy").Show("Phone", 0.4f).Show("Flash");
    w.Turn("Figure/ArmRight", {{0, 0}, {0.5f, 125}}, Ease::EaseOut);
    w.Fade("Phone", {{0.4f, 0}, {0.55f, 1}});
    w.Turn("Figure/ArmLeft", {{0, 0}, {0.6f, -60}}, Ease::EaseOut);
    w.Turn("Figure/Head", {{0, 0}, {0.6f, -10}});
    w.Turn("Figure", {{0, 0}, {0.6f, -4}});
    w.Fade("Flash",
           {{0, 0}, {1.0f, 0}, {1.05f, 0.85f}, {1.4f, 0}, {2.0f, 0}, {2.05f, 0.85f}, {2.4f, 0}});
    const float x = kFreeX;
    w.Move("Figure", {{0, 0, 0}, {0.35f, x, 0}, {1.45f, x, 0}, {1.6f, x, -14}, {1.8f, x, 0}});
    w.Move("Phone", {{0, x, 0}});
    w.Call(1.0f, "PlayFlash").Call(2.0f, "PlayFlash");
    return w.Done();
}

// Lifting a trophy high in one hand and jumping for joy, with a fanfare and press flashes.
AnimState Trofeo() {
    ClipWriter w(3.0f);
    w.Show("Figure").Show("Figure/Head/FaceHappy").Show("Trophy").Show("Flash");
    const float x = kFreeX;
    w.Move("Figure", {{0, 0, 0}, {0.35f, x, 0}});
    w.Move("Trophy", {{0, x, 250}, {0.8f, x, 0}}, Ease::Back);
    w.Grow("Trophy", {{0, 0.5f, 0.5f}, {0.8f, 1, 1}}, Ease::EaseOut);
    w.Turn("Figure/ArmRight", {{0, 0}, {0.8f, 110}}, Ease::EaseOut);
    w.Turn("Figure/ArmLeft", {{0, 0}, {0.8f, -110}}, Ease::EaseOut);
    for (float start : {1.0f, 1.6f}) {
        w.Move("Figure", {{start, x, 0}, {start + 0.2f, x, -32}, {start + 0.4f, x, 0}});
        w.Move("Trophy", {{start, x, 0}, {start + 0.2f, x, -32}, {start + 0.4f, x, 0}});
    }
    w.Fade("Flash",
           {{0, 0}, {1.2f, 0}, {1.25f, 0.6f}, {1.5f, 0}, {2.2f, 0}, {2.25f, 0.6f}, {2.5f, 0}});
    w.Call(0.3f, "PlaySound").Call(1.2f, "PlayFlash").Call(2.2f, "PlayFlash");
    return w.Done();
}

// Three rockets go up and burst while the figure cheers.
AnimState FuegosArtificiales() {
    ClipWriter w(3.0f);
    w.Show("Figure").Show("Figure/Head/FaceHappy");
    struct Shot {
        const char *rocket, *burst;
        float start, rise;
    };
    const Shot shots[] = {{"Rocket1", "Burst1", 0.0f, 450},
                          {"Rocket2", "Burst2", 0.5f, 510},
                          {"Rocket3", "Burst3", 1.0f, 490}};
    for (const Shot& s : shots) {
        w.Show(s.rocket, s.start).Hide(s.rocket, s.start + 0.6f);
        w.Move(s.rocket, {{s.start, 0, 0}, {s.start + 0.6f, -20, -s.rise}}, Ease::EaseOut);
        w.Show(s.burst, s.start + 0.6f).Hide(s.burst, s.start + 1.6f);
        w.Grow(s.burst, {{s.start + 0.6f, 0.2f, 0.2f}, {s.start + 1.0f, 1, 1}}, Ease::EaseOut);
        w.Fade(s.burst, {{s.start + 0.6f, 1}, {s.start + 1.0f, 1}, {s.start + 1.6f, 0}});
    }
    // Cheering: the arms wave up and down, clear of the head.
    w.Turn("Figure/ArmLeft",
           {{0, 0}, {0.4f, -95}, {0.8f, -115}, {1.2f, -95}, {1.6f, -115}, {2.0f, -95}});
    w.Turn("Figure/ArmRight",
           {{0, 0}, {0.4f, 115}, {0.8f, 95}, {1.2f, 115}, {1.6f, 95}, {2.0f, 115}});
    w.Turn("Figure/Head", {{0, 0}, {0.6f, 6}, {1.4f, -6}, {2.2f, 0}});
    w.Move("Figure", {{0, 0, 0}, {0.35f, kFreeX, 0}});
    w.Call(0, "PlayCohetes");
    return w.Done();
}

// A piano drops from the sky with a whistle and flattens the figure.
AnimState Piano() {
    const float impact = 0.97f;  // where the whistle's thud lands
    ClipWriter w(2.6f);
    w.Show("Figure").Show("Figure/Head/FaceSad").Show("Piano");
    w.Move("Piano", {{0, 0, -700}, {impact, 0, 0}}, Ease::EaseIn);
    w.Fade("Piano", {{0, 0}, {0.15f, 1}});
    w.Move("Piano", {{impact + 0.01f, 0, 0}, {impact + 0.18f, 0, -30}, {impact + 0.34f, 0, 0}});
    w.Turn("Figure/ArmLeft", {{0, 0}, {0.4f, -110}, {0.6f, -90}, {0.8f, -110}});
    w.Turn("Figure/ArmRight", {{0, 0}, {0.4f, 110}, {0.6f, 90}, {0.8f, 110}});
    w.Turn("Figure/Head", {{0, 0}, {0.4f, 0}});
    // Squashed flat with the feet kept on the ground.
    w.Grow("Figure", {{0, 1, 1}, {impact, 1, 1}, {impact + 0.06f, 1.35f, 0.2f}}, Ease::EaseOut);
    w.Move("Figure", {{0, 0, 0}, {impact, 0, 0}, {impact + 0.06f, 0, 168}}, Ease::EaseOut);
    w.Call(0, "PlayHombreCaeSound").Call(impact, "PlayPianoSound");
    return w.Done();
}

// A storm cloud rolls in and a bolt strikes, leaving the figure charred and shaking.
AnimState Rayo() {
    const float strike = 1.0f;
    ClipWriter w(2.6f);
    w.Show("Figure").Show("Figure/Head/FaceSad").Show("Cloud").Show("Flash");
    w.Move("Cloud", {{0, -420, 0}, {0.7f, 0, 0}}, Ease::EaseOut);
    w.Fade("Cloud", {{0, 0}, {0.4f, 1}});
    w.Show("Lightning", strike).Hide("Lightning", strike + 0.12f);
    w.Show("Lightning", strike + 0.2f).Hide("Lightning", strike + 0.45f);
    w.Fade("Flash", {{0, 0},
                     {strike, 0},
                     {strike + 0.03f, 0.9f},
                     {strike + 0.15f, 0},
                     {strike + 0.2f, 0.7f},
                     {strike + 0.4f, 0}});
    for (const char* part : {"Figure/Head", "Figure/Body", "Figure/ArmLeft", "Figure/ArmRight",
                             "Figure/LegLeft", "Figure/LegRight"})
        w.Tint(part, {{0, Color::White()}, {strike, Color::White()}, {strike + 0.05f, kCharred}});
    w.Move("Figure",
           {{0, 0, 0},
            {strike, 0, 0},
            {strike + 0.1f, 9, 0},
            {strike + 0.2f, -9, 0},
            {strike + 0.3f, 9, 0},
            {strike + 0.4f, -9, 0},
            {strike + 0.5f, 0, 0}},
           Ease::Linear);
    w.Turn("Figure/ArmLeft", {{0, 0}, {strike, 0}, {strike + 0.1f, -70}});
    w.Turn("Figure/ArmRight", {{0, 0}, {strike, 0}, {strike + 0.1f, 70}});
    w.Call(strike, "PlayRayoSound");
    return w.Done();
}

// The gallows gives way, sagging, and the figure falls flat on the grass.
AnimState Caida() {
    const float start = 0.2f, land = start + 0.97f;
    ClipWriter w(2.6f);
    w.Show("Gallows").Show("Figure").Show("Figure/Head/FaceSad");
    w.Turn("Gallows",
           {{0, 0},
            {start, 0},
            {start + 0.15f, -3},
            {start + 0.3f, 1},
            {land, -9},
            {land + 0.12f, -7},
            {land + 0.25f, -9}},
           Ease::EaseIn);
    w.Turn("Figure", {{0, 0}, {start + 0.1f, 0}, {land, 90}, {land + 0.15f, 84}, {land + 0.3f, 90}},
           Ease::EaseIn);
    w.Move("Figure", {{0, 0, 0}, {start + 0.1f, 0, 0}, {land, 0, 180}}, Ease::EaseIn);
    w.Turn("Figure/ArmLeft", {{0, 0}, {start + 0.3f, -100}, {land, -40}});
    w.Turn("Figure/ArmRight", {{0, 0}, {start + 0.3f, 100}, {land, 40}});
    w.Turn("Figure/LegLeft", {{0, 0}, {start + 0.4f, -30}, {land, 0}});
    w.Call(start, "PlayCaidaSound");
    return w.Done();
}

}  // namespace hangman_scene::closing
