#include "common/backup/arquivo_opcoes_cliente.h"

#include <QDir>

ArquivoOpcoesCliente::ArquivoOpcoesCliente(const ConnectionSettings &servidor, const QString &pastaTemporaria)
    : m_arquivo(QDir(pastaTemporaria).filePath(QStringLiteral("torvane-cliente-XXXXXX.cnf")))
{
    // QTemporaryFile creates the file with owner-only permissions before anything is written.
    if (!m_arquivo.open()) {
        m_erro = m_arquivo.errorString();
        return;
    }
    // The client programs take one host: of a list, its first entry with that entry's port.
    const ConnectionSettings conexao = servidor.porHost().constFirst();
    QString texto = QStringLiteral("[client]\n");
    texto += QStringLiteral("user=") + valorCitado(conexao.user) + '\n';
    texto += QStringLiteral("password=") + valorCitado(conexao.password) + '\n';
    if (!conexao.tcpHost().isEmpty())
        texto += QStringLiteral("host=") + valorCitado(conexao.tcpHost()) + '\n';
    bool portaValida = false;
    const int porta = conexao.portNumber(&portaValida);
    if (portaValida)
        texto += QStringLiteral("port=") + QString::number(porta) + '\n';
    const QByteArray bytes = texto.toUtf8();
    if (m_arquivo.write(bytes) != bytes.size() || !m_arquivo.flush())
        m_erro = m_arquivo.errorString();
}

QString ArquivoOpcoesCliente::valorCitado(const QString &valor)
{
    // Option files strip one pair of surrounding quotes and read escapes inside; a '#' or a
    // single quote within the quotes stays part of the value, a double quote must be escaped.
    QString citado = QStringLiteral("\"");
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '\\': citado += QStringLiteral("\\\\"); break;
        case '"': citado += QStringLiteral("\\\""); break;
        case '\n': citado += QStringLiteral("\\n"); break;
        case '\r': citado += QStringLiteral("\\r"); break;
        case '\t': citado += QStringLiteral("\\t"); break;
        case '\b': citado += QStringLiteral("\\b"); break;
        default: citado += c;
        }
    }
    return citado + '"';
}
