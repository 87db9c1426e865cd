#include "platform/web/OnlineReachability.h"

extern "C" {
// platform/web/LooLinesPage.js
int loolines_page_online();
}

namespace platform {

bool OnlineReachability::IsReachable() { return loolines_page_online() != 0; }

}  // namespace platform
