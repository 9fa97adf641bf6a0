#pragma once

#include "common/platform/service_control.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

// The database server manager's window: the state of the embedded server once a second and
// five buttons to start, stop, reinstall, install and remove it. With the first argument
// "install" it installs and creates the database by itself; with "uninstall" it stops and
// removes the server; in both cases it then ends (finished()) and reports to standard error
// instead of showing dialogs, so that it runs unattended and without a display.
class TFrmManager : public QWidget
{
    Q_OBJECT

public:
    enum class Modo { Normal, Instalar, Desinstalar };

    // How a message is shown: kind 0 error, 2 information; text already translated.
    using MessageSink = std::function<void(int tipo, const QString &texto)>;

    TFrmManager(const ServiceControl::Location &location, Modo modo, QWidget *parent = nullptr);
    ~TFrmManager() override;

    // Replaces how messages are shown (tests collect them).
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }
    // Replace the file dialog and the question of "Restaurar" (tests answer them).
    void setEscolheArquivo(std::function<QString()> escolhe) { m_escolheArquivo = std::move(escolhe); }
    void setPergunta(std::function<bool(const QString &)> pergunta) { m_pergunta = std::move(pergunta); }

    QLabel *lblSituacao() const { return m_lblSituacao; }
    QLabel *lblStatus() const { return m_lblStatus; }
    QPushButton *btnIniciar() const { return m_btnIniciar; }
    QPushButton *btnParar() const { return m_btnParar; }
    QPushButton *btnReinstalar() const { return m_btnReinstalar; }
    QPushButton *btnInstalar() const { return m_btnInstalar; }
    QPushButton *btnRemover() const { return m_btnRemover; }
    QPushButton *btnRestaurar() const { return m_btnRestaurar; }
    QTimer *tmrStatus() const { return m_tmrStatus; }

    static QString tituloAplicacao();

public slots:
    void tmrStatusTimer();
    void btnIniciarClick();
    void btnPararClick();
    void btnReinstalarClick();
    void btnInstalarClick();
    void btnRemoverClick();
    // Restores a backup archive the user picks into the installation's database, after asking.
    void btnRestaurarClick();

signals:
    // The automatic action ended; 0 when it succeeded.
    void finished(int exitCode);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void habilitaBotoes(bool iniciar, bool parar, bool reinstalar, bool instalar, bool remover);
    void ampulheta(bool ativa);
    void mensagem(int tipo, const QString &texto);
    void setStatus(const QString &texto, const QColor &cor);
    void termina(int exitCode);
    void acaoAutomatica();
    // Writes the installed server's port as PORT to the program folder's CONFIG.ini, where the
    // desks look for it.
    bool gravaPorta(QString *error);
    void desfazInstalacao(const QString &motivo);

    ServiceControl m_service;
    Modo m_modo;
    MessageSink m_sink;
    std::function<QString()> m_escolheArquivo;
    std::function<bool(const QString &)> m_pergunta;
    bool m_mostrada = false;
    bool m_ampulheta = false;
    int m_ultimoEstado = 1000;

    QLabel *m_lblSituacao;
    QLabel *m_lblStatus;
    QPushButton *m_btnIniciar;
    QPushButton *m_btnParar;
    QPushButton *m_btnReinstalar;
    QPushButton *m_btnInstalar;
    QPushButton *m_btnRemover;
    QPushButton *m_btnRestaurar;
    QTimer *m_tmrStatus;
};
