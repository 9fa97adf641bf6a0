/*
 * Hosts one pie chart in a frameless dialog whose slices come from the Leitura function each
 * subclass passes in. showEvent centres the window, sets a waiting title, empties the series and
 * defers carrega to the next event-loop turn. carrega then fills the slices, relabels them with
 * their shares and restores the final title. Imprimir renders the chart view to an image for
 * Impressora, and eventFilter turns a double click on the chart's viewport into accept().
 */
#include "desk/reports/janela_grafico.h"

#include "common/printing/impressora.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/window_behaviour.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TJanelaGrafico::TJanelaGrafico(const QSqlDatabase &db, const QString &tituloFinal, Leitura leitura, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_db(db), m_tituloFinal(tituloFinal),
      m_leitura(std::move(leitura)), m_grafico(new QChart), m_serie(new QPieSeries),
      m_btnImprimir(new QPushButton(tr("&Imprimir"), this))
{
    setWindowTitle(tituloFinal);
    m_ambiente.mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto, this);
    };

    QFont fonteTitulo = m_grafico->titleFont();
    fonteTitulo.setBold(true);
    fonteTitulo.setPointSize(14);
    m_grafico->setTitleFont(fonteTitulo);
    m_grafico->legend()->hide();
    m_grafico->setBackgroundRoundness(0);
    m_grafico->layout()->setContentsMargins(0, 0, 0, 0);
    m_grafico->addSeries(m_serie);
    m_serie->setPieSize(0.6);

    m_visao = new QChartView(m_grafico, this);
    m_visao->setObjectName(QStringLiteral("grafico"));
    m_visao->setRenderHint(QPainter::Antialiasing);
    m_visao->setFrameShape(QFrame::NoFrame);
    // The filter sits on the viewport because that widget, not the view, receives the view's mouse
    // events.
    m_visao->viewport()->installEventFilter(this);

    m_btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    // Not auto-default, so Enter in the dialog does not start a print.
    m_btnImprimir->setAutoDefault(false);
    connect(m_btnImprimir, &QPushButton::clicked, this, &TJanelaGrafico::Imprimir);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnImprimir);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_visao, 1);
    botoes->setContentsMargins(0, 0, 8, 0);
    layout->addLayout(botoes);
    resize(800, 600);
    WindowBehaviour::install(this);
}

QString TJanelaGrafico::marca(const QString &rotulo, double percentual)
{
    // At most two decimals, without trailing zeros, the Brazilian way.
    QString numero = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(percentual, 'f', 2);
    // Trimming happens only after a decimal comma, so a whole number keeps its zeros: 12.5 gives
    // "12,50" and then "12,5", while 33.0 gives "33,00", then "33," and finally "33".
    if (numero.contains(u',')) {
        while (numero.endsWith(u'0'))
            numero.chop(1);
        if (numero.endsWith(u','))
            numero.chop(1);
    }
    return rotulo + numero + QStringLiteral(" %");
}

void TJanelaGrafico::showEvent(QShowEvent *event)
{
    // Falls back to the primary screen when the window has none yet. Centring uses the screen's
    // full geometry, not its available area.
    if (const QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = tela->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_grafico->setTitle(tr("Gerando gráfico... aguarde..."));
    m_serie->clear();
    QDialog::showEvent(event);
    // The waiting title is painted before the query runs.
    QTimer::singleShot(0, this, [this] {
        // Skipped when the window was closed before the timer fired.
        if (isVisible())
            carrega();
    });
}

void TJanelaGrafico::carrega()
{
    m_serie->clear();
    const QList<FatiaGrafico> fatias = m_leitura(m_db);
    QRandomGenerator *sorteio = QRandomGenerator::global();
    for (const FatiaGrafico &fatia : fatias) {
        auto *slice = m_serie->append(fatia.rotulo, static_cast<qreal>(fatia.valor));
        // Each channel is drawn from 0 to 255, so the colours change on every load.
        slice->setColor(QColor(sorteio->bounded(256), sorteio->bounded(256), sorteio->bounded(256)));
        slice->setLabelVisible(true);
        slice->setLabelArmLengthFactor(0.08);
    }
    // The shares are known once every slice is in the series.
    const QList<QPieSlice *> slices = m_serie->slices();
    // The slices keep the order of `fatias`, so index i pairs each slice with its source label.
    // percentage() is a 0 to 1 fraction, hence the ×100.
    for (qsizetype i = 0; i < slices.size(); ++i)
        slices[i]->setLabel(marca(fatias[i].rotulo, slices[i]->percentage() * 100));
    m_grafico->setTitle(m_tituloFinal);
}

void TJanelaGrafico::Imprimir()
{
    // The chart rendered at twice its size on white, so that the page is sharp.
    QImage imagem(m_visao->size() * 2, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter painter(&imagem);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the whole viewport onto the doubled image, which scales the drawing by 2.
        m_visao->render(&painter, QRectF(imagem.rect()), m_visao->viewport()->rect());
    }
    Impressora impressora;
    // On failure the printing layer's reason is shown as a message of type 0.
    if (!impressora.imprimeImagem(QStringLiteral("TORVANE - ") + m_tituloFinal, imagem))
        m_ambiente.mensagem(0, tr("IMPRESSÃO"), impressora.motivo());
}

bool TJanelaGrafico::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double click on the chart closes the window, through accept(); every other event goes
    // on to QDialog.
    if (watched == m_visao->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
