#pragma once

#include <QEventLoop>

#include <functional>

// Runs `trabalho` on a thread of its own and returns when it has ended. Meanwhile the calling
// thread's events go on (the windows repaint, timers fire), so a long copy or restore never
// freezes the screen; `flags` may hold back the user's input for that time.
void ExecutaEmFundo(const std::function<void()> &trabalho,
                    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
