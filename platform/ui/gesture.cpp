// The installed context-menu gesture recognizer.
#include "platform/ui/gesture.h"

#include "platform/base/dpi.h"

namespace ce {

namespace {

GestureRecognizer installed = nullptr;

}  // namespace

int HoldTolerance() { return ScaleX(4); }

void SetGestureRecognizer(GestureRecognizer recognizer) { installed = recognizer; }

UINT RecognizeGesture(const SHRGINFO* info) { return installed != nullptr ? installed(info) : 0; }

}  // namespace ce
