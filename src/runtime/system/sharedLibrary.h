#pragma once

namespace wz {

// A system library that is loaded when it is first needed, and so costs nothing at start-up.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Looks in the libraries that it needs, too. Null when there is no such function.
  void* find(const char* function);
  // False when the library, or any function asked for so far, is missing.
  bool isComplete() const { return complete_; }

 private:
  void* handle_;
  bool complete_;
};

// Declares a member that is called like the library's function of the same name.
#define WZ_LIBRARY_FUNCTION(library, name) \
  decltype(&::name) const name = reinterpret_cast<decltype(&::name)>((library).find(#name))

}  // namespace wz
