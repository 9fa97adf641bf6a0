#pragma once

#include "common/widgets/pergunta.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

// How a window asks a yes/no question of the world around it: title, text and the answer
// Enter alone gives (T_Pergunta::Nao for every question but those whose text says Enter
// prints). It answers 6 (yes) or 7 (no). A function of the title and the text alone may take
// its place (a scripted answer); the answer Enter gives is then of no concern to it.
class FuncaoPergunta
{
public:
    using Funcao = std::function<int(const QString &titulo, const QString &texto, T_Pergunta::Resposta respostaEnter)>;

    FuncaoPergunta() = default;

    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, FuncaoPergunta>
                 && std::invocable<F &, const QString &, const QString &, T_Pergunta::Resposta>)
    FuncaoPergunta(F funcao) : m_funcao(std::move(funcao))
    {
    }

    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, FuncaoPergunta>
                 && !std::invocable<F &, const QString &, const QString &, T_Pergunta::Resposta>
                 && std::invocable<F &, const QString &, const QString &>)
    FuncaoPergunta(F funcao)
        : m_funcao([f = std::move(funcao)](const QString &titulo, const QString &texto, T_Pergunta::Resposta) mutable {
              return f(titulo, texto);
          })
    {
    }

    int operator()(const QString &titulo, const QString &texto, T_Pergunta::Resposta respostaEnter = T_Pergunta::Nao) const
    {
        return m_funcao(titulo, texto, respostaEnter);
    }

    explicit operator bool() const { return static_cast<bool>(m_funcao); }

private:
    Funcao m_funcao;
};
