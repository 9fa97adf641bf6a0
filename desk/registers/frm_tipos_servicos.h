/*
 * Declares the service-type window, which lists, edits and deletes service types through
 * TiposServicosOperacoes. Its entries are edited with a description, a money value and a box for
 * charging by size. The loaded types are kept in list order so that row numbers index them.
 */
#pragma once

#include "common/widgets/frm_cadastro.h"
#include "desk/registers/tipos_servicos_operacoes.h"

#include <QList>

class DatabaseConnection;
class QCheckBox;
class QLineEdit;
class TCampoMoeda;

// "TIPOS DE SERVIÇOS": the services orders are made of, at a fixed price or per square metre.
class TFrmTiposServicos : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmTiposServicos(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QWidget *campo(const QString &coluna) const override;

protected:
    int quantidade() const override { return static_cast<int>(m_tipos.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;

private:
    void mostraTipo(const TTipoServico &tipo);

    DatabaseConnection *m_conexao;
    // One entry per listed row, in the same order.
    QList<TTipoServico> m_tipos;
    QLineEdit *m_txtDescricao;
    TCampoMoeda *m_txtValor;
    QCheckBox *m_chkPorTamanho;
};
