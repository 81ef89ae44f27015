/*
 * Turns each share request into one log entry, with quotes around the text fields so that empty
 * ones still show.
 */
#include "engine/services/ShareLogSheet.h"

#include "game/platform/log.h"

namespace sg {

void ShareLogSheet::share(const Share::Request& request) {
  Log::write("Share: text \"" + request.text + "\" attachment \"" + request.attachmentPath + "\" subject \"" +
             request.subject + "\" type \"" + request.contentType + "\" chooser " +
             (request.forceChooser ? "forced" : "not forced") + " \"" + request.chooserTitle + "\"");
}

}  // namespace sg
