/*
 * Builds the subscribers' report window and turns its choices into RelatorioMensalistas::Filtros.
 * The plans combo shows only active plans, headed by a blank "every plan" entry with id 0. It is
 * filled in the constructor and refilled on each show, keeping the chosen plan when it still
 * exists. Gerar runs RelatorioMensalistas::gera and shows the body and table unless nothing was
 * found.
 */
#include "desk/reports/rel_mensalistas.h"

#include "common/sql.h"
#include "desk/reports/documento_mensalistas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSqlQuery>
#include <QVariant>

TRelMensalistas::TRelMensalistas(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("RELATÓRIO DE MENSALISTAS"), parent), m_plano(new QComboBox(this)),
      m_somenteInadimplentes(new QCheckBox(tr("Somente inadimplentes"), this)),
      m_mostrarPagamentos(new QCheckBox(tr("Mostrar pagamentos"), this)),
      m_mostrarVeiculos(new QCheckBox(tr("Mostrar veículos"), this)),
      m_mostrarInativos(new QCheckBox(tr("Mostrar inativos"), this)), m_ordem(new QComboBox(this))
{
    m_plano->setObjectName(QStringLiteral("cbPlano"));
    m_somenteInadimplentes->setObjectName(QStringLiteral("chkSomenteInadimplentes"));
    m_mostrarPagamentos->setObjectName(QStringLiteral("chkMostrarPagamentos"));
    m_mostrarVeiculos->setObjectName(QStringLiteral("chkMostrarVeiculos"));
    m_mostrarInativos->setObjectName(QStringLiteral("chkMostrarInativos"));
    m_ordem->setObjectName(QStringLiteral("cbOrdem"));
    // Each order carries its enum value as item data. Gerar casts that int back to
    // RelatorioMensalistas::Ordem, so the item text and order on screen do not affect which order
    // is used.
    m_ordem->addItem(tr("CÓDIGO"), int(RelatorioMensalistas::Ordem::Codigo));
    m_ordem->addItem(tr("NOME"), int(RelatorioMensalistas::Ordem::Nome));
    m_ordem->addItem(tr("PLANO"), int(RelatorioMensalistas::Ordem::Plano));

    campos()->addRow(tr("Plano:"), m_plano);
    campos()->addRow(m_somenteInadimplentes);
    campos()->addRow(m_mostrarPagamentos);
    campos()->addRow(m_mostrarVeiculos);
    campos()->addRow(m_mostrarInativos);
    campos()->addRow(tr("Ordenar por:"), m_ordem);
    monta({m_plano, m_somenteInadimplentes, m_mostrarPagamentos, m_mostrarVeiculos, m_mostrarInativos, m_ordem});
    // Loading here gives the combo its entries before the first show. At this point currentData is
    // invalid, so the chosen id is 0 and the blank entry is selected.
    carregaPlanos();
}

void TRelMensalistas::carregaPlanos()
{
    // The id chosen before the reload is restored afterwards, so showing the window again does not
    // lose the user's plan.
    const int escolhido = m_plano->currentData().toInt();
    m_plano->clear();
    // Id 0 stands for no plan filter and reaches filtros.idPlano unchanged.
    m_plano->addItem(QString(), 0); // every plan
    QSqlQuery query(db());
    Sql::exec(query, QStringLiteral("SELECT id, Descricao FROM planos WHERE _active=\"Y\" ORDER BY Descricao"));
    while (query.next())
        m_plano->addItem(query.value(1).toString(), query.value(0).toInt());
    // A plan that has since been deactivated is not found, so findData gives -1 and max turns it
    // into 0, the blank entry. For example, a chosen id of 7 that is now inactive falls back to
    // every plan.
    m_plano->setCurrentIndex(std::max(0, m_plano->findData(escolhido)));
}

void TRelMensalistas::showEvent(QShowEvent *event)
{
    carregaPlanos();
    TJanelaRelatorio::showEvent(event);
}

void TRelMensalistas::Gerar()
{
    RelatorioMensalistas::Filtros filtros;
    filtros.idPlano = m_plano->currentData().toInt();
    filtros.somenteInadimplentes = m_somenteInadimplentes->isChecked();
    filtros.mostrarPagamentos = m_mostrarPagamentos->isChecked();
    filtros.mostrarVeiculos = m_mostrarVeiculos->isChecked();
    filtros.mostrarInativos = m_mostrarInativos->isChecked();
    filtros.ordem = RelatorioMensalistas::Ordem(m_ordem->currentData().toInt());

    const RelatorioMensalistas::Resultado resultado = RelatorioMensalistas::gera(db(), filtros);
    // The empty check uses the result's encontrados count rather than the size of a list.
    if (resultado.encontrados == 0) {
        semRegistros();
        return;
    }
    // With the blank entry selected, the title receives an empty plan name.
    const QString titulo = DocumentoMensalistas::titulo(filtros, m_plano->currentText());
    mostra(titulo, DocumentoMensalistas::corpo(titulo, EmpresaRelatorio::carrega(db()), filtros, resultado),
           DocumentoMensalistas::tabela(titulo, resultado));
}
