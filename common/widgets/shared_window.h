#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <memory>

// The one instance of a shared window: created on first use, kept for the whole run and
// deleted when the application's event loop ends.
template <typename T, typename Create>
T *singleInstance(QPointer<T> &slot, Create create)
{
    if (!slot) {
        slot = create();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, slot.data(),
                         &QObject::deleteLater);
    }
    return slot.data();
}

// The shared instance when it is free; while it is open (a dialog raised by a timer while the
// shared one waits for an answer), a new one held by `extra` for this one use, so that the
// open one is left as it is.
template <typename T, typename Create>
T *freeInstance(T *shared, std::unique_ptr<T> &extra, Create create)
{
    if (!shared->isVisible())
        return shared;
    extra.reset(create());
    return extra.get();
}
