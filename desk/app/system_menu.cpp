/*
 * Gives each system-menu entry its caption, its list line, the check of whether a user may open it
 * and the text shown when he may not. Captions sit in a table indexed by entry minus one; they are
 * marked for translation and translated when asked for. Entries up to Permissoes::EntradasMenu
 * defer to the user's menu permissions, and later ones need the administrator permission.
 */
#include "desk/app/system_menu.h"

#include "desk/users/permissao.h"
#include "desk/users/usuario_atual.h"

#include <QCoreApplication>

namespace SystemMenu {

QString caption(int entry)
{
    // One caption per entry in the enum's order, so an entry's caption sits at entry - 1.
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
    // translate below.
    static const char *const captions[Count] = {
        QT_TRANSLATE_NOOP("SystemMenu", "MENSALISTAS"),
        QT_TRANSLATE_NOOP("SystemMenu", "ANOTAÇÕES"),
        QT_TRANSLATE_NOOP("SystemMenu", "CONVÊNIOS"),
        QT_TRANSLATE_NOOP("SystemMenu", "ETIQUETAS"),
        QT_TRANSLATE_NOOP("SystemMenu", "TIPOS DE VEÍCULOS (TABELAS)"),
        QT_TRANSLATE_NOOP("SystemMenu", "TIPOS DE SERVIÇOS"),
        QT_TRANSLATE_NOOP("SystemMenu", "PLANOS DE MENSALIDADE"),
        QT_TRANSLATE_NOOP("SystemMenu", "VOUCHERS"),
        QT_TRANSLATE_NOOP("SystemMenu", "OVERVIEW DO ESTACIONAMENTO"),
        QT_TRANSLATE_NOOP("SystemMenu", "MOVIMENTAÇÃO (ANALÍTICO)"),
        QT_TRANSLATE_NOOP("SystemMenu", "MOVIMENTO (POR DIA)"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE CONVÊNIOS"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE MENSALISTAS"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE PAGAMENTOS"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE SERVIÇOS"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE CAIXA"),
        QT_TRANSLATE_NOOP("SystemMenu", "GRÁFICO POR TIPO DE VEÍCULO"),
        QT_TRANSLATE_NOOP("SystemMenu", "GRÁFICO POR HORÁRIO"),
        QT_TRANSLATE_NOOP("SystemMenu", "GRÁFICO POR PERMANÊNCIA"),
        QT_TRANSLATE_NOOP("SystemMenu", "GRÁFICO DE FATURAMENTO"),
        QT_TRANSLATE_NOOP("SystemMenu", "ALTERAR SENHA"),
        QT_TRANSLATE_NOOP("SystemMenu", "CÓPIA DE SEGURANÇA"),
        QT_TRANSLATE_NOOP("SystemMenu", "MÓDULO FISCAL"),
        QT_TRANSLATE_NOOP("SystemMenu", "CONFIGURAÇÕES"),
        QT_TRANSLATE_NOOP("SystemMenu", "AJUDA"),
        QT_TRANSLATE_NOOP("SystemMenu", "RELATÓRIO DE OCORRÊNCIAS"),
    };
    // Keeps the index inside the array: 0, negatives and numbers above Count give an empty
    // caption.
    if (entry < 1 || entry > Count)
        return QString();
    return QCoreApplication::translate("SystemMenu", captions[entry - 1]);
}

bool permite(const TUsuarioAtual &usuario, int entry)
{
    // Entries beyond Permissoes::EntradasMenu have no menu permission of their own, so only the
    // administrator permission opens them.
    if (entry > Permissoes::EntradasMenu)
        return usuario.possui(Permissao::Administrador);
    return usuario.permiteMenu(entry);
}

QString textoNegacao(int entry)
{
    // The exceptions report has its own refusal text; every other entry takes its text from
    // Permissoes.
    if (entry == Ocorrencias)
        return QCoreApplication::translate("SystemMenu", "Você não possui permissão para acessar o relatório de ocorrências.");
    return Permissoes::textoNegacaoMenu(entry);
}

// For example, itemText(3) gives "3 - " followed by the translated "CONVÊNIOS". A number out of
// range still shows the number and " - ", with nothing after them.
QString itemText(int entry) { return QString::number(entry) + QStringLiteral(" - ") + caption(entry); }

} // namespace SystemMenu
