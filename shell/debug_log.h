// The on-screen debug log of at most 30 lines, shared by the application manager and the
// game controllers, each of which keeps the same four fields of its own:
//   bool activateDebugTexts = false; Ref<SceneNode> DebugObject; Ref<TextLabel> debugText_;
//   int32_t debugLines_ = 0;
// A controller takes its label at creation with debugText_ = FindDebugText(DebugObject.get())
// and writes with
//   void DebugPrint(std::string_view t) { AppendDebugLine(activateDebugTexts, debugText_.get(),
//                                                         debugLines_, t); }
#pragma once

#include <cstdint>
#include <string_view>

class SceneNode;
class TextLabel;

inline constexpr int32_t kDebugLogMaxLines = 30;

// The TextLabel of the child "Text" of the debug object, or null.
TextLabel* FindDebugText(SceneNode* debugObject);

// Appends one line; with the log off nothing changes. The 31st line empties the label first.
void AppendDebugLine(bool activateDebugTexts, TextLabel* debugText, int32_t& debugLines,
                     std::u16string_view text);
void AppendDebugLine(bool activateDebugTexts, TextLabel* debugText, int32_t& debugLines,
                     std::string_view utf8Text);
