#pragma once

#include <QAbstractScrollArea>
#include <QTextDocument>

#include <memory>

// Shows a laid-out rich-text document for reading only: it scrolls by the bars, the wheel and
// the keys, and nothing in it can be selected, edited or followed. The document is taken as it
// was laid out (a long one is composed away from the desk's thread) and laid out again only
// when the view's width changes.
class VisaoDocumento : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit VisaoDocumento(QWidget *parent = nullptr);
    ~VisaoDocumento() override;

    void defineDocumento(std::unique_ptr<QTextDocument> documento);
    QTextDocument *documento() const { return m_documento.get(); }
    // The width a document should be laid out at to be shown without a second layout, for a
    // view `larguraJanela` pixels wide.
    int larguraTexto(int larguraJanela) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ajustaBarras();

    std::unique_ptr<QTextDocument> m_documento;
    bool m_larguraPendente = false;
};
