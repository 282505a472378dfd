// The window system in one include: queues and messages, windows, painting, the screen, timers
// and input.
#pragma once

#include "platform/ui/cursor.h"
#include "platform/ui/input.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/messages.h"
#include "platform/ui/notify.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
