/*
 * Builds the button rows shared by the register windows. The action row writes new buttons into
 * the caller's pointers in a fixed label order, and the navigator appends four arrow buttons to a
 * row and returns them.
 */
#include "desk/subscribers/botoes_cadastro.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace BotoesCadastro {

QHBoxLayout *Acoes(QWidget *pai, const QList<QPushButton **> &botoes)
{
    static const char *const textos[] = {QT_TRANSLATE_NOOP("BotoesCadastro", "&Incluir"),
                                         QT_TRANSLATE_NOOP("BotoesCadastro", "&Excluir"),
                                         QT_TRANSLATE_NOOP("BotoesCadastro", "&Cancelar"),
                                         QT_TRANSLATE_NOOP("BotoesCadastro", "&Gravar")};
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    // The label comes from the pointer's position: with fewer than four pointers only the first
    // labels are used, and pointers past the fourth get no button.
    for (int i = 0; i < botoes.size() && i < 4; ++i) {
        *botoes[i] = new QPushButton(QCoreApplication::translate("BotoesCadastro", textos[i]), pai);
        linha->addWidget(*botoes[i]);
    }
    return linha;
}

QList<QPushButton *> Navegador(QWidget *pai, QHBoxLayout *linha)
{
    QList<QPushButton *> botoes;
    for (const char *seta : {"|<", "<", ">", ">|"}) {
        auto *botao = new QPushButton(QLatin1String(seta), pai);
        // Kept out of the focus chain so Tab and Enter stay on the form; each button is 36 pixels
        // wide.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setFixedWidth(36);
        botoes << botao;
        linha->addWidget(botao);
    }
    return botoes;
}

} // namespace BotoesCadastro
