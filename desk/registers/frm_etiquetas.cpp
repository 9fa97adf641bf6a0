/*
 * Implements the label window, where each label has a description and one of the seven colours
 * from EtiquetasOperacoes::cores(). The colour combo holds the colour value as item data, both for
 * its role and for TEtiquetaDelegate::CorRole. The closed combo is repainted in the chosen shade
 * on every change. m_etiquetas is the cached list behind the frame's rows. Deletion is offered
 * only to administrators and is checked again before the statement runs.
 */
#include "desk/registers/frm_etiquetas.h"

#include "common/database_connection.h"
#include "common/widgets/windows_color.h"
#include "common/widgets/etiqueta_delegate.h"
#include "desk/users/usuario_atual.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TFrmEtiquetas::TFrmEtiquetas(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : TFrmCadastro(tr("  ETIQUETAS"), parent), m_conexao(conexao), m_usuario(usuario),
      m_txtDescricao(new QLineEdit(this)), m_cmbCor(new QComboBox(this))
{
    setObjectName(QStringLiteral("FrmEtiquetas"));
    m_txtDescricao->setObjectName(QStringLiteral("Descricao"));
    m_txtDescricao->setMaxLength(20);
    m_cmbCor->setObjectName(QStringLiteral("Cor"));
    // Each colour is drawn in its own shade, written in white; the selected one of the open list
    // in the desk's selection colour.
    for (const EtiquetasOperacoes::Cor &cor : EtiquetasOperacoes::cores()) {
        // The name is translated under the same context it was marked with. The colour value is
        // kept as the item data that a save reads back.
        m_cmbCor->addItem(QCoreApplication::translate("EtiquetasOperacoes", cor.nome), cor.valor);
        const int i = m_cmbCor->count() - 1;
        // The same value under the delegate's role, so the delegate can paint the entry.
        m_cmbCor->setItemData(i, cor.valor, TEtiquetaDelegate::CorRole);
    }
    m_cmbCor->setItemDelegate(new TEtiquetaDelegate(m_cmbCor, false));
    m_cmbCor->setCurrentIndex(0);
    // Turns the current item's Windows colour value into a QColor and paints the closed combo with
    // it. It runs once here and again on every index change.
    const auto pintaSelecao = [this] {
        const QColor cor = colorFromWindows(m_cmbCor->currentData().toInt());
        m_cmbCor->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: white; }").arg(cor.name()));
    };
    pintaSelecao();

    auto *campos = new QFormLayout;
    campos->addRow(tr("Descrição"), m_txtDescricao);
    campos->addRow(tr("Cor"), m_cmbCor);
    areaCampos()->addLayout(campos);
    areaCampos()->addStretch();

    // Typed as the desk keeps it: upper case, no accents, letters, digits and blanks only.
    normalizaAoDigitar(m_txtDescricao, &EtiquetasOperacoes::normalizaDescricao);
    connect(m_txtDescricao, &QLineEdit::textChanged, this, &TFrmEtiquetas::campoAlterado);
    connect(m_cmbCor, &QComboBox::currentIndexChanged, this, [this, pintaSelecao] {
        pintaSelecao();
        campoAlterado();
    });
    instalaEnter();
    resize(560, 300);
}

QWidget *TFrmEtiquetas::campo(const QString &coluna) const { return findChild<QWidget *>(coluna); }

bool TFrmEtiquetas::podeExcluir() const
{
    // With no user, or with a user who is not an administrator, nothing can be deleted.
    return m_usuario && m_usuario->possui(Permissao::Administrador);
}

QString TFrmEtiquetas::textoLinha(int linha) const { return m_etiquetas.at(linha).Descricao; }

void TFrmEtiquetas::carrega() { m_etiquetas = EtiquetasOperacoes(m_conexao->database()).listar(); }

void TFrmEtiquetas::mostra(int linha)
{
    const TEtiquetaModel &e = m_etiquetas.at(linha);
    preenchendo([&] {
        m_txtDescricao->setText(e.Descricao);
        // A colour outside the seven keeps the entry shown before.
        const int posicao = EtiquetasOperacoes::posicaoCor(e.Cor);
        if (posicao >= 0)
            m_cmbCor->setCurrentIndex(posicao);
    });
}

void TFrmEtiquetas::mostraNovo()
{
    // Only the description is cleared. A new label keeps the colour that was last shown.
    preenchendo([&] { m_txtDescricao->clear(); });
}

std::optional<TFalhaCadastro> TFrmEtiquetas::grava(bool novo, int *linhaGravada)
{
    // An existing row is copied so that its id makes the save an update.
    TEtiquetaModel e = novo || linhaAtual() < 0 ? TEtiquetaModel{} : m_etiquetas.at(linhaAtual());
    e.Descricao = m_txtDescricao->text();
    // The colour is taken from the item data and not from the index.
    e.Cor = m_cmbCor->currentData().toInt();
    if (auto falha = EtiquetasOperacoes(m_conexao->database()).gravar(e))
        return falha;
    carrega();
    *linhaGravada = posicaoDoId(m_etiquetas, e.id);
    return std::nullopt;
}

bool TFrmEtiquetas::exclui(int linha)
{
    const TEtiquetaModel &e = m_etiquetas.at(linha);
    // Checked again here, so a delete cannot get past the rights even when the frame asks for one.
    if (!podeExcluir() || !confirmaExclusao(e.Descricao))
        return false;
    EtiquetasOperacoes(m_conexao->database()).excluir(e.id);
    return true;
}

QList<QWidget *> TFrmEtiquetas::ordemEnter() const { return {m_txtDescricao, m_cmbCor}; }
