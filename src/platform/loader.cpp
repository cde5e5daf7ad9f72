/*
 * Forwards the library's load event to LibraryEntryHook, from DllMain when VRKS_DLL is defined and
 * otherwise from a constructor.
 */
#include "platform/loader.h"

#ifdef VRKS_DLL

extern "C" int __stdcall DllMain(void* module, unsigned reason, void* reserved) {
  return vrks::LibraryEntryHook(module, reason, reserved);
}

#else

[[gnu::constructor]] static void OnLoad() { vrks::LibraryEntryHook(nullptr, vrks::ProcessAttach, nullptr); }

#endif
