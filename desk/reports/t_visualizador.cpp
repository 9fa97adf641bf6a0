/*
 * Implements the report viewer dialog. The constructor builds the title bar, the document view and
 * the four buttons, and connects each button to its action. It also installs default Ambiente
 * callbacks that open the desk's file, question and message dialogs; ambiente() lets tests replace
 * them. CarregarHTML stores the title, the built document and the spreadsheet table, which the
 * print and save actions read afterwards. The save actions choose their path through destino.
 * Printing, PDF and spreadsheet writing go through T_Progresso::executa, which gets copies of the
 * data and a shared string that carries any error back.
 */
#include "desk/reports/t_visualizador.h"

#include "common/printing/impressora.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/progresso.h"
#include "common/printing/composicao_documento.h"
#include "desk/reports/arquivo_relatorio.h"
#include "desk/reports/documento_relatorio.h"
#include "desk/reports/planilha_relatorio.h"
#include "desk/reports/visao_documento.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

// The window has no frame, so it is closed with Esc or a double click on the title, handled in
// keyPressEvent and eventFilter.
T_Visualizador::T_Visualizador(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_lblTitulo(new QLabel(tr("VISUALIZAÇÃO DO RELATÓRIO"), this)), m_visao(new VisaoDocumento(this)),
      m_btnImprimir(new QPushButton(tr("&Imprimir"), this)), m_btnSalvar(new QPushButton(tr("&Salvar"), this)),
      m_btnSalvarPdf(new QPushButton(tr("Salvar &PDF"), this)),
      m_btnSalvarPlanilha(new QPushButton(tr("Salvar p&lanilha"), this))
{
    setObjectName(QStringLiteral("Visualizador"));
    setWindowTitle(m_lblTitulo->text());
    m_lblTitulo->setObjectName(QStringLiteral("Titulo"));
    m_lblTitulo->setAlignment(Qt::AlignCenter);
    m_lblTitulo->setStyleSheet(QStringLiteral("background: #1F2430; color: white; font-weight: bold; padding: 8px;"));
    // With the filter installed, eventFilter turns a double click on the title into reject.
    m_lblTitulo->installEventFilter(this);

    // A report is read and printed, never followed: the view opens nothing.
    m_visao->setObjectName(QStringLiteral("Html"));
    // Esc pressed while the view has focus reaches eventFilter through this filter, where it
    // closes the dialog.
    m_visao->installEventFilter(this);

    m_btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    m_btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_btnSalvarPdf->setObjectName(QStringLiteral("btnSalvarPdf"));
    m_btnSalvarPlanilha->setObjectName(QStringLiteral("btnSalvarPlanilha"));
    connect(m_btnImprimir, &QPushButton::clicked, this, &T_Visualizador::Imprimir);
    connect(m_btnSalvar, &QPushButton::clicked, this, &T_Visualizador::Salvar);
    connect(m_btnSalvarPdf, &QPushButton::clicked, this, &T_Visualizador::SalvarPdf);
    connect(m_btnSalvarPlanilha, &QPushButton::clicked, this, &T_Visualizador::SalvarPlanilha);

    auto *ferramentas = new QHBoxLayout;
    ferramentas->addWidget(m_btnImprimir);
    ferramentas->addStretch();
    // The save buttons share one panel, pushed to the right by the stretch after Imprimir.
    auto *pnlPrinters = new QWidget(this);
    pnlPrinters->setObjectName(QStringLiteral("pnlPrinters"));
    auto *salvar = new QHBoxLayout(pnlPrinters);
    salvar->setContentsMargins(0, 0, 0, 0);
    salvar->addWidget(m_btnSalvar);
    salvar->addWidget(m_btnSalvarPdf);
    salvar->addWidget(m_btnSalvarPlanilha);
    ferramentas->addWidget(pnlPrinters);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lblTitulo);
    auto *painel = new QWidget(this);
    painel->setLayout(ferramentas);
    layout->addWidget(painel);
    layout->addWidget(m_visao, 1);

    // Default callbacks; tests replace them through ambiente().
    m_ambiente.escolheArquivo = [this](const QString &titulo, const QString &filtro) {
        // The overwrite question comes after the extension is known, so the dialog asks none.
        return QFileDialog::getSaveFileName(this, titulo, QString(), filtro, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    // Returns T_Pergunta's answer code; destino takes 6 as yes.
    m_ambiente.pergunta = [](const QString &titulo, const QString &texto) {
        return T_Pergunta::exibir(titulo, texto);
    };
    m_ambiente.mensagem = [](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto);
    };
}

bool T_Visualizador::CarregarHTML(const QString &titulo, const QStringList &corpo, TabelaRelatorio tabela)
{
    m_titulo = titulo;
    // m_documento is the text Salvar writes as is and the text printing and PDF receive.
    m_documento = DocumentoRelatorio::CarregarHTML(titulo, corpo);
    m_tabela = std::move(tabela);
    // A table without its own title takes the report's title.
    if (m_tabela.titulo.isEmpty())
        m_tabela.titulo = titulo;

    // Laid out here, where it is shown (a document laid out on another thread keeps that
    // thread's fonts), at the width the view gets on the whole screen, where the window is
    // shown; the progress window follows the rows and Esc gives the layout up.
    const QScreen *tela = screen();
    // When the dialog has no screen yet, a screen 1024 wide is assumed.
    const int largura = m_visao->larguraTexto(tela ? tela->availableGeometry().width() : 1024);
    T_Progresso *progresso = T_Progresso::instancia();
    progresso->iniciaPassos(1, parentWidget(), true);
    std::unique_ptr<QTextDocument> texto =
        ComposicaoDocumento::paraTela(m_documento, largura, [progresso](qsizetype feitas, qsizetype total) {
            // The range is reset only when the total changes. The callback then hands passo's
            // result back to the layout.
            if (progresso->maximum() != total)
                progresso->setRange(0, int(total));
            return progresso->passo(int(feitas));
        });
    // The progress window is closed whether the layout finished or was given up.
    progresso->terminaPassos();
    // When the layout is given up, the title, document and table are already replaced, but the
    // view keeps its previous content.
    if (!texto)
        return false;
    m_visao->defineDocumento(std::move(texto));
    return true;
}

void T_Visualizador::Imprimir()
{
    const QString titulo = ArquivoRelatorio::tituloImpressao(m_titulo);
    // The data is copied into the lambda. Any failure reason comes back through a shared string,
    // which is read right after executa returns.
    const QStringList documento = m_documento;
    auto motivo = std::make_shared<QString>();
    T_Progresso::executa(
        [documento, titulo, motivo] {
            Impressora impressora;
            if (!impressora.imprimeDocumento(titulo, documento))
                *motivo = impressora.motivo();
        },
        this, false);
    // An empty reason means there is nothing to report.
    if (!motivo->isEmpty())
        m_ambiente.mensagem(0, tr("IMPRESSÃO"), *motivo);
}

QString T_Visualizador::destino(const QString &titulo, const QString &filtro, const QString &extensao)
{
    // An empty path from the file dialog cancels the save.
    QString caminho = m_ambiente.escolheArquivo(titulo, filtro);
    if (caminho.isEmpty())
        return QString();
    // The test is case-sensitive, so "relatorio.HTML" becomes "relatorio.HTML.html".
    if (!caminho.endsWith(extensao, Qt::CaseSensitive))
        caminho += extensao;
    // The question is asked about the final name, extension included, which is why the file dialog
    // is told not to ask. Any answer other than 6 cancels.
    if (QFileInfo::exists(caminho)
        && m_ambiente.pergunta(tr("SALVAR RELATÓRIO"),
                               tr("O arquivo %1 já existe. Deseja substituí-lo?").arg(QDir::toNativeSeparators(caminho)))
               != 6)
        return QString();
    return caminho;
}

void T_Visualizador::Salvar()
{
    const QString caminho = destino(tr("Salvar relatório"), tr("Arquivos HTML (*.html)"), QStringLiteral(".html"));
    if (caminho.isEmpty())
        return;
    QString erro;
    // The kept HTML is written without any layout, so no progress window is shown.
    if (!ArquivoRelatorio::gravaHtml(caminho, m_documento, &erro))
        m_ambiente.mensagem(0, tr("SALVAR RELATÓRIO"), erro);
}

void T_Visualizador::SalvarPdf()
{
    const QString caminho = destino(tr("Salvar relatório"), tr("Arquivos PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (caminho.isEmpty())
        return;
    const QString titulo = m_titulo;
    const QStringList documento = m_documento;
    // gravaPdf fills this string on failure; an empty string after executa means nothing to
    // report.
    auto erro = std::make_shared<QString>();
    T_Progresso::executa(
        [documento, caminho, titulo, erro] { ArquivoRelatorio::gravaPdf(caminho, titulo, documento, erro.get()); }, this,
        false);
    if (!erro->isEmpty())
        m_ambiente.mensagem(0, tr("SALVAR RELATÓRIO"), *erro);
}

void T_Visualizador::SalvarPlanilha()
{
    const QString caminho = destino(tr("Salvar relatório"), tr("Planilhas (*.xlsx)"), QStringLiteral(".xlsx"));
    if (caminho.isEmpty())
        return;
    // The spreadsheet is built from m_tabela, not from the HTML. A report loaded without a table
    // gets one whose only field set here is the title.
    const TabelaRelatorio tabela = m_tabela;
    auto erro = std::make_shared<QString>();
    T_Progresso::executa([caminho, tabela, erro] { PlanilhaRelatorio::grava(caminho, tabela, erro.get()); }, this,
                         false);
    if (!erro->isEmpty())
        m_ambiente.mensagem(0, tr("SALVAR RELATÓRIO"), *erro);
}

void T_Visualizador::showEvent(QShowEvent *event)
{
    // The whole screen, set rather than asked of a window manager there may not be.
    if (const QScreen *tela = screen())
        setGeometry(tela->availableGeometry());
    QDialog::showEvent(event);
}

void T_Visualizador::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the dialog as a rejection; every other key takes the default path.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool T_Visualizador::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops the double click from going any further.
    if (watched == m_lblTitulo && event->type() == QEvent::MouseButtonDblClick) {
        reject();
        return true;
    }
    if (watched == m_visao && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
