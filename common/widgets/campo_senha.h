#pragma once

#include <QLineEdit>

// A password field of the suite: shows a bullet for each character and turns everything typed
// or pasted into capitals, so that passwords compare without regard to case.
class TCampoSenha : public QLineEdit
{
    Q_OBJECT

public:
    explicit TCampoSenha(QWidget *parent = nullptr);

private:
    void paraMaiusculas(const QString &texto);
};
