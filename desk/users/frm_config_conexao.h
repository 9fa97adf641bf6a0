#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits the two server addresses of CONFIG.ini: the remote one, kept for reference, and the
// local one the desk connects to. The login reconnects after an OK.
class TFrmConfigConexao : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmConfigConexao(const QString &programFolder, QWidget *parent = nullptr);

    QLineEdit *txtServidorRemoto() const { return m_remote; }
    QLineEdit *txtServidorLocal() const { return m_local; }
    QPushButton *btnOk() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOkClick();

    QString m_programFolder;
    QLabel *m_title = nullptr;
    QLineEdit *m_remote;
    QLineEdit *m_local;
    QPushButton *m_ok;
};
