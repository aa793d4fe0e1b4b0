#pragma once
// A UI text that shrinks its font until all of its text is visible. Each time its text is
// generated it keeps the size it settled on and the number of lines it made.
#include <string>

#include "engine/ui/Text.h"

namespace KorvoSDK {

class NewText : public engine::Text {
 public:
  int VisibleLines() const { return visibleLines_; }
  // The size the last generation used.
  int GeneratedFontSize() const override { return generatedSize_ > 0 ? generatedSize_ : fontSize; }
  // Generates again, then emits the glyphs at the size it settled on; nothing without a font.
  void PopulateMesh(float pixelsPerUnit, Mesh& mesh) override;

  void SetText(std::string value) override;
  // Generates the text for its rectangle (nothing without a font).
  void Rebuild();

  static void Register();

 protected:
  void OnEnable() override { Rebuild(); }

 private:
  int visibleLines_ = 0;
  int generatedSize_ = 0;
};

}  // namespace KorvoSDK
