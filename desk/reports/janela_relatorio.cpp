/*
 * Provides the base filter window of the reports: a subclass adds its fields to campos(), calls
 * monta and implements Gerar. gera wraps Gerar in the progress window. Gerar ends in either
 * semRegistros or mostra, which hands the document to m_ambiente.mostraDocumento and accepts the
 * dialog unless the viewer failed to load it. Date fields made by campoData are reset to today on
 * every show and checked by leData and lePeriodo.
 */
#include "desk/reports/janela_relatorio.h"

#include "common/valores_digitados.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/progresso.h"
#include "desk/reports/t_visualizador.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TJanelaRelatorio::TJanelaRelatorio(const QSqlDatabase &db, const QString &titulo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_db(db), m_campos(new QFormLayout),
      m_btnGerar(new QPushButton(tr("&Gerar"), this))
{
    setWindowTitle(titulo.trimmed());
    m_btnGerar->setObjectName(QStringLiteral("btnGerar"));
    m_btnGerar->setAutoDefault(false);
    connect(m_btnGerar, &QPushButton::clicked, this, [this] { gera(); });
    // Every message first closes the progress window, so a message raised inside Gerar is never
    // hidden behind it.
    m_ambiente.mensagem = [this](int tipo, const QString &t, const QString &texto) {
        T_Progresso::instancia()->fechar();
        T_Mensagem::exibir(tipo, t, texto, this);
    };
    m_ambiente.mostraDocumento = [this](const QString &t, const QStringList &corpo, TabelaRelatorio tabela) {
        T_Visualizador visualizador(this);
        // A viewer that cannot load the document sets m_desistiu, which keeps this window open in
        // mostra.
        if (!visualizador.CarregarHTML(t, corpo, std::move(tabela))) {
            m_desistiu = true;
            return;
        }
        // exec blocks until the viewer closes, so mostra accepts only afterwards.
        visualizador.showMaximized();
        visualizador.exec();
    };
}

void TJanelaRelatorio::monta(const QList<QWidget *> &ordem, int larguraMinima)
{
    MontaFormularioTitulado(this, windowTitle(), m_campos, m_btnGerar, larguraMinima);
    // The button is the last stop: with no default button in the window, Enter on it would
    // otherwise do nothing.
    EnterAvanca::instala(QList<QWidget *>(ordem) << m_btnGerar, [this] { gera(); });
}

QLineEdit *TJanelaRelatorio::campoData()
{
    auto *campo = new QLineEdit(this);
    // The mask keeps the slashes fixed and shows unfilled positions as underscores.
    campo->setInputMask(QStringLiteral("99/99/9999;_"));
    campo->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    m_datas << campo;
    return campo;
}

std::optional<QDate> TJanelaRelatorio::leData(QLineEdit *campo)
{
    const std::optional<QDate> data = ValoresDigitados::data(campo->text());
    // A text that ValoresDigitados::data rejects and a null date are both treated as not a real
    // date.
    if (!data || data->isNull()) {
        m_ambiente.mensagem(2, tr("DADOS INCORRETOS"), tr("Digite corretamente a DATA (dia/mês/ano)."));
        campo->setFocus();
        campo->selectAll();
    }
    return data && !data->isNull() ? data : std::nullopt;
}

bool TJanelaRelatorio::lePeriodo(const QCheckBox *intervalo, QLineEdit *de, QLineEdit *ate,
                                 std::optional<QDate> &inicio, std::optional<QDate> &fim)
{
    // Both outputs are cleared first, so a false return or an unticked box leaves them empty.
    inicio.reset();
    fim.reset();
    if (!intervalo->isChecked())
        return true;
    const std::optional<QDate> lidoDe = leData(de);
    if (!lidoDe)
        return false;
    // The second date is read only after the first is valid, so at most one message is shown per
    // attempt.
    const std::optional<QDate> lidoAte = leData(ate);
    if (!lidoAte)
        return false;
    inicio = lidoDe;
    fim = lidoAte;
    return true;
}

void TJanelaRelatorio::semRegistros()
{
    m_ambiente.mensagem(2, tr("RELATÓRIO"), tr("Sem registros para exibir."));
}

void TJanelaRelatorio::gera()
{
    // The query and the document's body take a while on a long history; the progress window
    // says so meanwhile, and closes before any message and before the viewer.
    T_Progresso *progresso = T_Progresso::instancia();
    progresso->exibir(0, 0, this);
    Gerar();
    progresso->fechar();
}

void TJanelaRelatorio::mostra(const QString &titulo, const QStringList &corpo, TabelaRelatorio tabela)
{
    // Given up while it was being laid out: the filters stay, to be narrowed.
    m_desistiu = false;
    m_ambiente.mostraDocumento(titulo, corpo, std::move(tabela));
    if (!m_desistiu)
        accept();
}

void TJanelaRelatorio::showEvent(QShowEvent *event)
{
    // All date fields share one read of today's date.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit *campo : m_datas)
        campo->setText(hoje);
    QDialog::showEvent(event);
}
