#include "platform/desktop/alsa_quiet.h"

#include <dlfcn.h>

namespace desktop {

namespace {

// The library's error handler type; the variadic tail is the printf arguments.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
  // SDL loads the library by name as well and gets this same copy, with the handler set. The
  // handle stays open for the life of the program.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignore);
}

}  // namespace desktop
