// Shared by the GUI tests: answers the message and question dialogs a test opens.
#pragma once

#include "common/widgets/titled_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers every message or question dialog that opens while it lives: notes its title and
// text and presses a key on it (Enter: OK, or No on a question).
class RespondeDialogos
{
public:
    struct Dialogo
    {
        QString titulo;
        QString texto;
    };

    explicit RespondeDialogos(Qt::Key tecla = Qt::Key_Return) : m_tecla(tecla)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { verifica(); });
        m_timer.start(10);
    }

    QList<Dialogo> vistos;

    QStringList titulos() const
    {
        QStringList lista;
        for (const Dialogo &d : vistos)
            lista << d.titulo;
        return lista;
    }

private:
    void verifica()
    {
        auto *dialogo = qobject_cast<TitledDialog *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        vistos << Dialogo{dialogo->titleLabel()->text(), dialogo->textLabel()->text()};
        QWidget *alvo = dialogo->focusWidget() ? dialogo->focusWidget() : dialogo;
        QTest::keyClick(alvo, m_tecla);
    }

    Qt::Key m_tecla;
    QTimer m_timer;
};
