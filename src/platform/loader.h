#pragma once

namespace vrks {

/// The reason with which the hook is called when the library is loaded.
inline constexpr unsigned ProcessAttach = 1;

/// Called whenever a process or a thread attaches or detaches; returns 1 for success. Defined by src/frame.
int LibraryEntryHook(void* module, unsigned reason, void* reserved);

}  // namespace vrks
