#pragma once

#include "desk/cash/fechamento_caixa.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// "  CONFERÊNCIA CEGA": before a closing, the operator types what he counted in the drawer,
// in cash and, when he counted them, in card slips, without being shown what the drawer
// should hold. Enter moves from the cash to the slips to "&Confirmar"; Esc gives up the
// closing.
class TFrmContagemCaixa : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmContagemCaixa(QWidget *parent = nullptr);

    // The refusals the window shows; the real message box unless replaced.
    std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;

    // What was counted, once "&Confirmar" accepted it.
    std::optional<TContagemCaixa> contagem() const { return m_contagem; }

    QLineEdit *txtDinheiro() const { return m_txtDinheiro; }
    QLineEdit *txtCartoes() const { return m_txtCartoes; }
    QPushButton *btnConfirmar() const { return m_btnConfirmar; }

private:
    void confirma();

    QLineEdit *m_txtDinheiro;
    QLineEdit *m_txtCartoes;
    QPushButton *m_btnConfirmar;
    std::optional<TContagemCaixa> m_contagem;
};
