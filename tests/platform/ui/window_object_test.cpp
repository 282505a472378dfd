// The window-object trampoline: the object is made at WM_NCCREATE from the creation record,
// hears every later message, goes at WM_NCDESTROY (also when creation fails), and is found only
// through a live window of its own class.
#include "platform/ui/window_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/recording_window.h"

namespace {

// What the objects saw, in order, across their lives.
std::vector<std::string> events;

// Writes its construction, WM_CREATE, WM_DESTROY and deletion to the shared event list, so that a
// test can compare a whole life as one sequence.
struct Tracked {
    Tracked(ce::HWND window, const ce::CREATESTRUCT& create)
        : window(window), failCreate(create.createParams != nullptr) {
        events.push_back("made");
    }
    // Records whether the handle still counts as a window at deletion. The tests expect that it
    // does, since deletion belongs to WM_NCDESTROY, before the window itself is gone.
    ~Tracked() { events.push_back(ce::IsWindow(window) ? "deleted, window valid" : "deleted, window gone"); }
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        if (message == ce::WM_CREATE) {
            events.push_back("create");
            // -1 refuses the creation, 0 lets it go on. WM_DESTROY, by contrast, is recorded and
            // still passed to the default procedure.
            return failCreate ? -1 : 0;
        }
        if (message == ce::WM_DESTROY) {
            events.push_back("destroy");
        }
        return ce::DefWindowProc(window, message, wParam, lParam);
    }
    ce::HWND window;
    bool failCreate;
};

// A second type with the same constructor and Handle shape, so that a lookup by the wrong type can
// be tried. It records no events and so leaves the expected sequences alone.
struct Other {
    Other(ce::HWND window, const ce::CREATESTRUCT&) : window(window) {}
    ce::LRESULT Handle(ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
        return ce::DefWindowProc(window, message, wParam, lParam);
    }
    ce::HWND window;
};

constexpr char16_t kTrackedClass[] = u"TrackedObjectWindow";
constexpr char16_t kOtherClass[] = u"OtherObjectWindow";

class WindowObject : public uitest::WindowTest {
protected:
    // Runs before each test, so when several run in one process the registrations are repeated and
    // must still return true. The event list is global and has to be emptied as well.
    void SetUp() override {
        uitest::WindowTest::SetUp();
        ASSERT_TRUE(ce::RegisterWindowObjectClass<Tracked>(kTrackedClass));
        ASSERT_TRUE(ce::RegisterWindowObjectClass<Other>(kOtherClass));
        events.clear();
    }
};

TEST_F(WindowObject, LivesFromNcCreateToNcDestroyInExtraWordZero) {
    // Create is bound to the recording class, so these windows are made directly. The fixture
    // doesn't know them, and the test destroys them itself.
    const ce::HWND window =
        ce::CreateWindowEx(0, kTrackedClass, u"", ce::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    Tracked* object = ce::WindowObject<Tracked>(window);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->window, window);
    // The object pointer takes the first extra word of the window, offset 0.
    EXPECT_EQ(ce::GetWindowLongPtr(window, 0), reinterpret_cast<ce::LONG_PTR>(object));
    EXPECT_EQ(ce::GetWindowLongPtr(window, ce::GWLP_USERDATA), 0);  // left to the program
    // Another class's lookup, or a window of another class, finds nothing.
    EXPECT_EQ(ce::WindowObject<Other>(window), nullptr);
    const ce::HWND other =
        ce::CreateWindowEx(0, kOtherClass, u"", ce::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ce::WindowObject<Tracked>(other), nullptr);
    EXPECT_NE(ce::WindowObject<Other>(other), nullptr);
    ce::DestroyWindow(other);

    ce::DestroyWindow(window);
    EXPECT_EQ(events, (std::vector<std::string>{"made", "create", "destroy", "deleted, window valid"}));
    // The handle is stale now; the lookup must return null and not the deleted object.
    EXPECT_EQ(ce::WindowObject<Tracked>(window), nullptr);
}

TEST_F(WindowObject, FailedCreationDeletesTheObject) {
    // Only the address matters, as a non-null creation parameter.
    int failCreate = 1;
    EXPECT_EQ(
        ce::CreateWindowEx(0, kTrackedClass, u"", ce::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, &failCreate),
        nullptr);
    // The same sequence as in a normal life: a refused WM_CREATE still brings WM_DESTROY and
    // WM_NCDESTROY, and with the latter the deletion.
    EXPECT_EQ(events, (std::vector<std::string>{"made", "create", "destroy", "deleted, window valid"}));
}

TEST_F(WindowObject, SubclassedWindowStillFindsItsObject) {
    const ce::HWND window =
        ce::CreateWindowEx(0, kTrackedClass, u"", ce::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Replaces the window's procedure and keeps the old one. The lookup must therefore not depend
    // on which procedure the window has at the moment.
    const ce::LONG_PTR classProcedure =
        ce::SetWindowLongPtr(window, ce::GWLP_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&uitest::RecordingProcedure));
    EXPECT_NE(ce::WindowObject<Tracked>(window), nullptr);
    // Put back before destruction, so that WM_NCDESTROY reaches the procedure that deletes the
    // object. RecordingProcedure would only record it and pass it on.
    ce::SetWindowLongPtr(window, ce::GWLP_WNDPROC, classProcedure);
    ce::DestroyWindow(window);
}

}  // namespace
