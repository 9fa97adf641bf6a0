#pragma once

#include "desk/registers/convenio.h"
#include "common/widgets/frm_cadastro.h"

#include <QHash>
#include <QList>

class DatabaseConnection;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TCampoMoeda;

// "CONVÊNIOS": the partner agreements users define by hand, of three kinds: a price for a time
// ("Por tempo"), a percentage discount and a discount in value. The "TABELA" agreements of the
// vehicle types are not shown.
class TFrmConvenios : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmConvenios(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QWidget *campo(const QString &coluna) const override;
    QRadioButton *radTipo(const QString &tipo) const { return m_radios.value(tipo); }
    QWidget *pnlTipo(const QString &tipo) const { return m_paineis.value(tipo); }

protected:
    int quantidade() const override { return static_cast<int>(m_convenios.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mostraConvenio(const TConvenio &convenio, bool marcaTipo);
    std::optional<TFalhaCadastro> leTela(TConvenio &convenio) const;
    void tipoEscolhido(const QString &tipo);
    void prePagoAlterado(bool marcado);

    DatabaseConnection *m_conexao;
    QList<TConvenio> m_convenios;
    QLineEdit *m_txtDescricao;
    QComboBox *m_cmbCobranca;
    TCampoMoeda *m_txtValor;
    QLineEdit *m_txtMinutos;
    QCheckBox *m_chkPrePago;
    QLineEdit *m_txtDescontoPercentual;
    TCampoMoeda *m_txtDescontoValor;
    QLabel *m_lblPercentual;
    QHash<QString, QRadioButton *> m_radios;
    QHash<QString, QWidget *> m_paineis;
};
