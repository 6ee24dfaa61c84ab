// The 30-line on-screen debug log.
#include "debug_log.h"

#include "platform/scene_node.h"
#include "platform/unicode.h"
#include "platform/widgets/text_label.h"

TextLabel* FindDebugText(SceneNode* debugObject) {
    SceneNode* text = debugObject ? debugObject->Child("Text") : nullptr;
    return text ? text->GetComponent<TextLabel>() : nullptr;
}

void AppendDebugLine(bool activateDebugTexts, TextLabel* debugText, int32_t& debugLines,
                     std::u16string_view text) {
    if (!activateDebugTexts) return;
    if (debugLines == kDebugLogMaxLines) {
        if (debugText) debugText->SetText(u"");
        debugLines = 0;
    }
    if (debugText) debugText->SetText(debugText->text() + std::u16string(text) + u"\n");
    ++debugLines;
}

void AppendDebugLine(bool activateDebugTexts, TextLabel* debugText, int32_t& debugLines,
                     std::string_view utf8Text) {
    if (!activateDebugTexts) return;
    AppendDebugLine(activateDebugTexts, debugText, debugLines, std::u16string_view(U16(utf8Text)));
}
