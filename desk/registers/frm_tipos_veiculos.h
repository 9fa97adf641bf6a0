#pragma once

#include "common/widgets/frm_cadastro.h"
#include "desk/registers/tipo_veiculo.h"

#include <QHash>
#include <QList>

class DatabaseConnection;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TCampoMoeda;

// "TIPOS DE VEÍCULOS": the vehicle types and their tariff tables. Beside the table a panel shows
// what typical stays would cost with the values on screen, unsaved, priced by the tariff engine
// as the desk will charge them; it follows every key typed.
class TFrmTiposVeiculos : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmTiposVeiculos(DatabaseConnection *conexao, QWidget *parent = nullptr);

    // The field of a column ("Descricao", "ValorHora", "PernoiteEntrada", "Cor", ...).
    QWidget *campo(const QString &coluna) const override;
    QCheckBox *chkPernoiteLimitar() const { return m_chkPernoiteLimitar; }
    QComboBox *cmbCor() const { return m_cmbCor; }
    QComboBox *cmbAplicacao() const { return m_cmbAplicacao; }
    // The preview's value texts, one per stay ("17,00", or the engine's error).
    QList<QLabel *> lblPrevisao() const { return m_lblPrevisao; }
    // The preview's message when the values on screen cannot be priced (a field typed wrong).
    QLabel *lblPrevisaoFalha() const { return m_lblPrevisaoFalha; }

protected:
    int quantidade() const override { return static_cast<int>(m_tipos.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;

private:
    void mostraTipo(const TTipoVeiculo &tipo);
    // The values on screen over `tipo`; a failure when an amount cannot be read.
    std::optional<TFalhaCadastro> leTela(TTipoVeiculo &tipo) const;
    void habilitaPernoite();
    void atualizaPrevisao();

    DatabaseConnection *m_conexao;
    QList<TTipoVeiculo> m_tipos;
    QHash<QString, QWidget *> m_campos;
    QLineEdit *m_txtDescricao;
    QComboBox *m_cmbCor;
    QComboBox *m_cmbAplicacao;
    QRadioButton *m_radClassica;
    QCheckBox *m_chkPrimeiraHoraImperativo;
    QCheckBox *m_chkPernoiteLimitar;
    QList<QWidget *> m_janelaPernoite;
    QList<QWidget *> m_limitePernoite;
    QList<QLabel *> m_lblPrevisao;
    QLabel *m_lblPrevisaoFalha;
};
