#include "bench/measures.h"

namespace wz {

void measureStart(Report& report) { (void)report; }

}  // namespace wz
