#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The desk's keyboard rule for a row of fields: Enter in a field moves the focus to the next
// one that is enabled and shown, and Enter in the last runs `aoFinal` (typically clicking or focusing the window's
// button). The key is consumed, so it never reaches a default button as well.
class EnterAvanca : public QObject
{
    Q_OBJECT

public:
    // Installs the rule on `campos`, in order; the object lives as long as the first field.
    static EnterAvanca *instala(const QList<QWidget *> &campos, std::function<void()> aoFinal);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EnterAvanca(const QList<QWidget *> &campos, std::function<void()> aoFinal);

    QList<QPointer<QWidget>> m_campos;
    std::function<void()> m_aoFinal;
};
