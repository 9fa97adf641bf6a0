#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// Walks the audit trail line by line, in id order, and seals each line again.
class VerificacaoAuditoria
{
    Q_DECLARE_TR_FUNCTIONS(VerificacaoAuditoria)

public:
    struct Resultado
    {
        bool intacta = true;
        qint64 linhas = 0;       // the lines read up to the first break (all of them when intact)
        QString cabeca;          // the last good line's seal (the seed for an empty trail)
        qint64 idQuebra = 0;     // the first line that breaks the chain
        QString motivo;          // why, for the person reading
        // Only when a head was asked for: the line whose seal it is, if it lies in the intact
        // part of the chain.
        std::optional<qint64> linhaDaCabeca;

        // What `tvman audit verify` prints.
        QString texto(const std::optional<QString> &cabecaProcurada) const;
    };

    // `cabecaProcurada`: a head printed earlier, to be found in the chain.
    static Resultado verifica(const QSqlDatabase &db, const std::optional<QString> &cabecaProcurada = std::nullopt);
};
