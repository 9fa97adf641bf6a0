#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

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
