#include "platform/web/BrowserStorage.h"

extern "C" {
// platform/web/LooLinesPage.js
void loolines_page_persist();
}

namespace platform {

void BrowserStorage::Persist() { loolines_page_persist(); }

}  // namespace platform
