// Force-included into GoogleTest for the Windows build. mingw-w64's GCC 12
// with the win32 thread model has no std::mutex or std::condition_variable,
// which GoogleTest's Notification is built on; this gives it the same
// interface on a Win32 event, and tells GoogleTest that it exists.
#pragma once

#include <windows.h>

namespace testing::internal {

class Notification {
public:
    Notification() : event_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

private:
    HANDLE event_;
};

}  // namespace testing::internal

#define GTEST_HAS_NOTIFICATION_ 1
