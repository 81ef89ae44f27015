#pragma once
// The immediate-mode layer: drawing asked for while the interface is drawn
// (onGUI), in pixels with the origin at the top-left and y down, mapped through
// the GUI matrix in force when each call was made. The renderer draws it after
// the interface moments, over everything else.

#include <string>
#include <vector>

#include "game/platform/drawing.h"

namespace sg {

struct ImmediateRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct ImmediateCommand {
  enum class Kind { Rect, Sprite, Text } kind = Kind::Rect;
  ImmediateRect rect;
  Color color;
  std::string content;  ///< sprite name or text
  std::int32_t fontSize = 0;
  TextAlignment alignment = TextAlignment::Center;
  Matrix4 matrix;
};

namespace ImmediateLayer {
/// A filled rectangle (the advertising cards and notes of engine/services draw with these).
void drawRect(ImmediateRect rect, Color color);
/// Sprite `name` stretched over `rect`, tinted by `color`.
void drawSprite(ImmediateRect rect, const std::string& name, Color color = {});
/// `text` at `fontSize` pixels in the default font, centred vertically in `rect`.
void drawText(ImmediateRect rect, const std::string& text, std::int32_t fontSize, Color color,
              TextAlignment alignment = TextAlignment::Center);
/// This frame's commands in call order; the renderer takes them once per frame.
std::vector<ImmediateCommand> take();
}  // namespace ImmediateLayer

}  // namespace sg
