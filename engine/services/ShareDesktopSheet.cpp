/*
 * Shares by copying the message to the clipboard, confirming that with a short notice, and then
 * opening the attachment if it is a web link. Copying and opening are independent: a failed copy
 * is logged and the link is still tried. The sheet keeps its latest notice so that a new one can
 * replace it.
 */
#include "engine/services/ShareDesktopSheet.h"

#include "game/platform/drawing.h"
#include "game/platform/log.h"

namespace sg {

namespace {
constexpr int NoticeSortingOrder = 1000;  // over every panel of the game
constexpr Vec2 NoticeSize{420, 80};
constexpr float NoticeLift = 48;  // reference pixels above the bottom edge

// The comparison is case-sensitive and looks at the prefix alone.
bool isWebLink(const std::string& link) { return link.starts_with("https://") || link.starts_with("http://"); }

Ref<GameObject> uiChild(const Ref<GameObject>& parent, const char* name, Vec2 size) {
  Ref<GameObject> child = Scene::createObject(name);
  child->setParent(parent, false);
  child->addComponent<RectTransform>()->size = size;
  return child;
}
}  // namespace

ShareDesktopSheet::ShareDesktopSheet(ShareDesktopServices desktop) : desktop_(std::move(desktop)) {}

void ShareDesktopSheet::share(const Share::Request& request) {
  // The space is added only when there is an attachment, so plain text is copied unchanged.
  std::string message = request.attachmentPath.empty() ? request.text : request.text + " " + request.attachmentPath;
  if (std::optional<std::string> failure = desktop_.copyText(message)) {
    Log::write("Share: cannot copy to the clipboard: " + *failure);
  } else {
    showNotice();
  }
  // An empty attachment path also ends here, after its text has been copied.
  if (!isWebLink(request.attachmentPath)) {
    Log::write("Share: not a web link, not opened: \"" + request.attachmentPath + "\"");
    return;
  }
  if (std::optional<std::string> failure = desktop_.openLink(request.attachmentPath))
    Log::write("Share: cannot open " + request.attachmentPath + ": " + *failure);
}

void ShareDesktopSheet::showNotice() {
  // Removes the previous notice first, so quick repeated shares do not stack cards.
  Scene::destroy(notice_);
  notice_ = Scene::createObject("ShareNotice");
  notice_->addComponent<Canvas>()->sortingOrder = NoticeSortingOrder;
  Ref<GameObject> card = uiChild(notice_, "Card", NoticeSize);
  card->setLocalPosition({0, NoticeLift});
  Ref<RectTransform> place = card->getComponent<RectTransform>();
  // Anchor and pivot both sit at the bottom centre, so the card's lower edge is NoticeLift above
  // the bottom.
  place->anchor = {0.5f, 0};
  place->pivot = {0.5f, 0};
  card->addComponent<Image>()->sprite = "ui/notice";
  Ref<Text> text = uiChild(card, "Text", NoticeSize)->addComponent<Text>();
  text->text = NoticeText;
  text->fontSize = 34;
  Scene::destroy(notice_, NoticeSeconds);
}

}  // namespace sg
