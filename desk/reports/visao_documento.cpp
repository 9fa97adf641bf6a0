/*
 * Paints a QTextDocument it owns into the scroll area's viewport, shifted by the two bars' values,
 * and scrolls it from the keys. defineDocumento takes ownership of the document. It sets a new
 * text width only when the view is visible and the widths differ, and it connects the layout's
 * updates to repaints. resizeEvent sets the bars' ranges again at once, but queues the new text
 * width as one call per burst of resizes. ajustaBarras derives each bar's range from the laid-out
 * size minus the viewport, so it has to run after every layout and every resize.
 */
#include "desk/reports/visao_documento.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

VisaoDocumento::VisaoDocumento(QWidget *parent) : QAbstractScrollArea(parent)
{
    // The bar is always there, so that its arrival never narrows the text and lays it out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette cores = viewport()->palette();
    cores.setColor(QPalette::Base, Qt::white);
    cores.setColor(QPalette::Text, Qt::black);
    viewport()->setPalette(cores);
    viewport()->setBackgroundRole(QPalette::Base);
    // Starting with an empty document keeps m_documento non-null for paintEvent, ajustaBarras and
    // resizeEvent.
    defineDocumento(std::make_unique<QTextDocument>());
}

VisaoDocumento::~VisaoDocumento() = default;

int VisaoDocumento::larguraTexto(int larguraJanela) const
{
    // Example: a view 800 pixels wide, with a 1-pixel frame and a 17-pixel bar, lays text out at
    // 800 - 2 - 17 = 781 pixels. The bar always counts because its policy keeps it on.
    return larguraJanela - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
}

void VisaoDocumento::defineDocumento(std::unique_ptr<QTextDocument> documento)
{
    m_documento = std::move(documento);
    // A hidden view has no settled width yet, so its first resize does the layout instead, and a
    // document composed at larguraTexto() is kept as it came.
    if (m_documento->textWidth() != viewport()->width() && viewport()->width() > 0 && isVisible())
        m_documento->setTextWidth(viewport()->width());
    // Layout updates repaint the viewport. The old document was deleted by the assignment above,
    // so its connection went with its layout.
    connect(m_documento->documentLayout(), &QAbstractTextDocumentLayout::update, viewport(),
            qOverload<>(&QWidget::update));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    ajustaBarras();
    viewport()->update();
}

void VisaoDocumento::ajustaBarras()
{
    const QSizeF tamanho = m_documento->documentLayout()->documentSize();
    const QSize area = viewport()->size();
    // The range is the part that does not fit: a document 1500.2 pixels high in a 600-pixel
    // viewport rounds up to 1501 and scrolls from 0 to 901, and a shorter one gets 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, qCeil(tamanho.height()) - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(tamanho.width()) - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(20);
}

void VisaoDocumento::paintEvent(QPaintEvent *event)
{
    QPainter pintor(viewport());
    const QPoint deslocamento(horizontalScrollBar()->value(), verticalScrollBar()->value());
    pintor.translate(-deslocamento);
    // The painter is shifted back by the scroll offset, so the damaged rectangle is shifted
    // forward into document coordinates to choose what to draw.
    m_documento->drawContents(&pintor, QRectF(event->rect().translated(deslocamento)));
}

void VisaoDocumento::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    ajustaBarras();
    // A window being shown is resized more than once before it settles; the document is laid
    // out again (all of it) only if the width it settles at is not the one it was laid out at.
    if (!m_larguraPendente) {
        m_larguraPendente = true;
        // A zero-delay timer runs after the queued resizes are handled, and m_larguraPendente
        // keeps it to one call, which reads the width the viewport has by then.
        QTimer::singleShot(0, this, [this] {
            m_larguraPendente = false;
            if (m_documento->textWidth() != viewport()->width()) {
                m_documento->setTextWidth(viewport()->width());
                ajustaBarras();
            }
        });
    }
}

void VisaoDocumento::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *vertical = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
    // Space pages down like PageDown, since nothing in the view takes typed text.
    case Qt::Key_Space:
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_Home:
        vertical->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        vertical->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    // Any other key goes to the base class and is not accepted here.
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}
