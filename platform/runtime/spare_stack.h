// Room for a library call that needs more stack than the firmware's 128 KB can spare.
#pragma once

#ifdef FIRMWARE_BUILD
void CallOnSpareStack(void (*function)(void* context), void* context);
#else
inline void CallOnSpareStack(void (*function)(void* context), void* context) { function(context); }
#endif

template <typename Function>
void RunOnSpareStack(Function function) {
  CallOnSpareStack([](void* context) { (*static_cast<Function*>(context))(); }, &function);
}
