/*
 * Builds the overview window's section check boxes and generates the overview. Gerar copies the
 * movement and subscriber boxes into SituacaoGeral::Filtros, builds the result with
 * SituacaoGeral::gera and shows it through mostra.
 */
#include "desk/reports/rel_situacao_geral.h"

#include "desk/reports/documento_situacao_geral.h"

#include <QCheckBox>
#include <QFormLayout>

TRelSituacaoGeral::TRelSituacaoGeral(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, DocumentoSituacaoGeral::titulo(), parent),
      m_movimentacao(new QCheckBox(tr("Movimentação"), this)), m_mensalistas(new QCheckBox(tr("Mensalistas"), this)),
      m_servicos(new QCheckBox(tr("Serviços"), this))
{
    m_movimentacao->setObjectName(QStringLiteral("chkMovimentacao"));
    m_mensalistas->setObjectName(QStringLiteral("chkMensalistas"));
    m_servicos->setObjectName(QStringLiteral("chkServicos"));
    // Movement and subscribers start checked, and services starts unchecked.
    m_movimentacao->setChecked(true);
    m_mensalistas->setChecked(true);
    campos()->addRow(m_movimentacao);
    campos()->addRow(m_mensalistas);
    campos()->addRow(m_servicos);
    monta({m_movimentacao, m_mensalistas, m_servicos});
}

void TRelSituacaoGeral::Gerar()
{
    SituacaoGeral::Filtros filtros;
    filtros.movimentacao = m_movimentacao->isChecked();
    filtros.mensalistas = m_mensalistas->isChecked();
    const SituacaoGeral::Resultado resultado = SituacaoGeral::gera(db(), filtros);
    // mostra receives the title, the body built from both the filters and the result, and the
    // table.
    mostra(DocumentoSituacaoGeral::titulo(), DocumentoSituacaoGeral::corpo(filtros, resultado),
           DocumentoSituacaoGeral::tabela(resultado));
}
