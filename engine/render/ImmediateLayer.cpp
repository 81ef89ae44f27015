/*
 * Records drawing calls as commands in one shared queue. The draw functions all go through push,
 * and take hands the current frame's list over.
 */
#include "engine/render/ImmediateLayer.h"

#include "engine/render/FrameQueue.h"

namespace sg {

namespace {
// Stays in force across frames until setMatrix replaces it, so a temporary change must be undone
// by its caller.
Matrix4 guiMatrix;
FrameQueue<ImmediateCommand> commands;

void push(ImmediateCommand command) {
  // Copied at the time of the call, so a later setMatrix leaves queued commands as they are.
  command.matrix = guiMatrix;
  commands.push(std::move(command));
}
}  // namespace

namespace GUI {
void setMatrix(const Matrix4& matrix) { guiMatrix = matrix; }
Matrix4 matrix() { return guiMatrix; }
}  // namespace GUI

namespace ImmediateLayer {
void drawRect(ImmediateRect rect, Color color) { push({ImmediateCommand::Kind::Rect, rect, color, {}, 0, {}, {}}); }

void drawSprite(ImmediateRect rect, const std::string& name, Color color) {
  push({ImmediateCommand::Kind::Sprite, rect, color, name, 0, {}, {}});
}

void drawText(ImmediateRect rect, const std::string& text, std::int32_t fontSize, Color color,
              TextAlignment alignment) {
  push({ImmediateCommand::Kind::Text, rect, color, text, fontSize, alignment, {}});
}

std::vector<ImmediateCommand> take() { return commands.take(); }
}  // namespace ImmediateLayer

}  // namespace sg
