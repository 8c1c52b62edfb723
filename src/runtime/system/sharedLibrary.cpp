/*
 * Opens a library at run time and looks up functions by name, noting any that are missing, so one
 * question afterwards covers all.
 */
#include "runtime/system/sharedLibrary.h"

#include <dlfcn.h>

namespace wz {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_LAZY)), complete_(handle_ != nullptr) {}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::find(const char* function) {
  void* found = handle_ ? dlsym(handle_, function) : nullptr;
  complete_ = complete_ && found != nullptr;
  return found;
}

}  // namespace wz
