#pragma once

#include "common/money.h"

#include <QString>

#include <optional>

// The kinds of line the audit trail holds, as stored in auditoria.Tipo.
namespace TipoAuditoria {
inline constexpr char EstadiaCancelada[] = "ESTADIA_CANCELADA";
inline constexpr char SaidaSemValor[] = "SAIDA_SEM_VALOR";             // an exit closed at 0,00
inline constexpr char SaidaAbaixoDaTarifa[] = "SAIDA_ABAIXO_TARIFA";   // paid less than the tariff's price
inline constexpr char PrecoDigitado[] = "PRECO_DIGITADO";
inline constexpr char ConvenioAplicado[] = "CONVENIO_APLICADO";
inline constexpr char VoucherAplicado[] = "VOUCHER_APLICADO";
inline constexpr char DeclaracaoPerda[] = "DECLARACAO_PERDA";          // a lost-ticket declaration printed
inline constexpr char ReciboReimpresso[] = "RECIBO_REIMPRESSO";
inline constexpr char Suprimento[] = "CAIXA_SUPRIMENTO";
inline constexpr char Retirada[] = "CAIXA_RETIRADA";
inline constexpr char Encerramento[] = "CAIXA_ENCERRAMENTO";
inline constexpr char CadastroAlterado[] = "CADASTRO_ALTERADO";        // tariff, agreement, plan, user, permission
inline constexpr char RelogioDesbloqueado[] = "RELOGIO_DESBLOQUEADO";
inline constexpr char ConfiguracaoAlterada[] = "CONFIGURACAO_ALTERADA";
inline constexpr char BackupGerado[] = "BACKUP_GERADO";
inline constexpr char BackupRestaurado[] = "BACKUP_RESTAURADO";
} // namespace TipoAuditoria

// What happened, as the action that records it describes it. The moment, the computer, the id
// and the seal are the trail's.
struct EventoAuditoria
{
    QString tipo;                  // one of TipoAuditoria
    int idUsuario = 0;             // 0: no user (a program acting on its own)
    QString usuario;               // the user's login as it was then
    QString tabela;                // what `referencia` is a row of: "movimentos", "caixa", ...
    std::optional<int> referencia;
    QString descricao;
    std::optional<Money> valor;    // the amount concerned (kept in cents)
    QString antes, depois;         // the values before and after, where something changed
};

// One line of the trail as stored.
struct LinhaAuditoria
{
    qint64 id = 0;
    QString dataHora;      // the server's clock as it read, "yyyy-MM-dd hh:mm:ss"
    QString computador;
    EventoAuditoria evento;
    QString hash;
};
