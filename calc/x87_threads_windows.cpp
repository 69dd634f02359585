// Windows starts every thread but the first with the x87 at 53-bit
// precision (control word 0x27f); MinGW-w64 sets 64-bit precision for the
// main thread only, at start. The calculation needs the whole 64-bit
// significand of long double on every thread that runs it (ParallelFor's
// workers). A thread callback of the executable gives each new thread the
// main thread's control word: 64-bit precision, round to nearest, every
// exception masked (0x37f), as on Linux.
#include <windows.h>

namespace {

void NTAPI OnThreadStart(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH || reason == DLL_PROCESS_ATTACH) {
    const unsigned short word = 0x037f;
    __asm__ volatile("fldcw %0" : : "m"(word));
  }
}

}  // namespace

// In the executable's list of TLS callbacks (MinGW-w64's .CRT$XL* sections),
// which the loader calls for every thread it starts. The linker is told to
// keep it (calc/CMakeLists.txt): nothing else refers to it.
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK kvo_x87_thread_callback = OnThreadStart;
