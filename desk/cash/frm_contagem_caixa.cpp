/*
 * Collects a blind count before a closing: the cash found in the drawer, and optionally the card
 * slips. confirma checks both fields and stores the result in m_contagem just before accepting, so
 * contagem() holds a value only after an accepted confirmation and stays empty when the window is
 * left with Esc. Enter walks through the fields and confirms on the last step.
 */
#include "desk/cash/frm_contagem_caixa.h"

#include "common/valores_digitados.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/titled_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFrmContagemCaixa::TFrmContagemCaixa(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_txtDinheiro(new QLineEdit(this)),
      m_txtCartoes(new QLineEdit(this)), m_btnConfirmar(new QPushButton(tr("&Confirmar"), this))
{
    setObjectName(QStringLiteral("FrmContagemCaixa"));
    setModal(true);
    mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto, this);
    };
    m_txtDinheiro->setObjectName(QStringLiteral("txtDinheiro"));
    m_txtCartoes->setObjectName(QStringLiteral("txtCartoes"));
    m_btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    m_btnConfirmar->setAutoDefault(false);
    // Both fields accept up to 13 characters, made only of digits, dots and commas; the amount
    // itself is parsed by ValoresDigitados::valor at confirmation.
    for (QLineEdit *campo : {m_txtDinheiro, m_txtCartoes}) {
        campo->setMaxLength(13);
        campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), campo));
    }

    auto *campos = new QFormLayout;
    auto *explicacao = new QLabel(tr("Conte a gaveta e digite o que encontrou. O valor esperado será mostrado "
                                     "depois do encerramento."),
                                  this);
    explicacao->setWordWrap(true);
    campos->addRow(explicacao);
    campos->addRow(tr("Dinheiro contado"), m_txtDinheiro);
    campos->addRow(tr("Comprovantes de cartão (opcional)"), m_txtCartoes);
    MontaFormularioTitulado(this, tr("  CONFERÊNCIA CEGA"), campos, m_btnConfirmar, 420);
    // Enter on the last widget in the chain runs the same confirma as a click on the button.
    EnterAvanca::instala({m_txtDinheiro, m_txtCartoes, m_btnConfirmar}, [this] { confirma(); });
    connect(m_btnConfirmar, &QPushButton::clicked, this, &TFrmContagemCaixa::confirma);
    m_txtDinheiro->setFocus();
}

void TFrmContagemCaixa::confirma()
{
    // One refusal text serves both fields, and it quotes the upper limit from
    // ValoresDigitados::ValorMaximo.
    const QString incorreto = tr("Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo "
                                 "duas casas decimais e até %1.")
                                  .arg(ValoresDigitados::ValorMaximo.toString());
    // Blank cash is refused, not read as zero: an empty drawer must be typed as 0,00. Blank slips,
    // by contrast, mean they were not counted.
    if (m_txtDinheiro->text().trimmed().isEmpty()) {
        mensagem(TitledDialog::Warning, tr("FALTA DADOS"), tr("Digite o valor contado em DINHEIRO (0,00 se a gaveta está vazia)."));
        m_txtDinheiro->setFocus();
        return;
    }
    // A value that does not parse or breaks the rules is refused, and the focus goes back to the
    // field at fault.
    const std::optional<Money> dinheiro = ValoresDigitados::valor(m_txtDinheiro->text());
    if (!dinheiro) {
        mensagem(TitledDialog::Warning, tr("DADOS INCORRETOS"), incorreto);
        m_txtDinheiro->setFocus();
        return;
    }
    TContagemCaixa contagem{*dinheiro, std::nullopt};
    // Slips left blank were not counted.
    if (!m_txtCartoes->text().trimmed().isEmpty()) {
        const std::optional<Money> cartoes = ValoresDigitados::valor(m_txtCartoes->text());
        if (!cartoes) {
            mensagem(TitledDialog::Warning, tr("DADOS INCORRETOS"), incorreto);
            m_txtCartoes->setFocus();
            return;
        }
        contagem.Cartoes = *cartoes;
    }
    // m_contagem is set only here, immediately before accept, so a refused or abandoned count
    // leaves it empty.
    m_contagem = contagem;
    accept();
}
