#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Edits where the desk finds its server in CONFIG.ini: the remote address, kept for reference,
// and the local address and port the desk connects to. The login reconnects after an OK.
class TFrmConfigConexao : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmConfigConexao(const QString &programFolder, QWidget *parent = nullptr);

    QLineEdit *txtServidorRemoto() const { return m_remote; }
    QLineEdit *txtServidorLocal() const { return m_local; }
    QLineEdit *txtPorta() const { return m_port; }
    QPushButton *btnOk() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOkClick();

    QString m_programFolder;
    QLabel *m_title = nullptr;
    QLineEdit *m_remote;
    QLineEdit *m_local;
    QLineEdit *m_port;
    QPushButton *m_ok;
};
