// Shared by the tests that handle files: reading and writing them whole, and shell scripts
// standing in for other programs.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

inline QByteArray leArquivo(const QString &caminho)
{
    QFile file(caminho);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void gravaArquivo(const QString &caminho, const QByteArray &conteudo)
{
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    file.write(conteudo);
}

// An executable bash script in the folder, standing in for a program; returns its path.
inline QString scriptExecutavel(const QString &pasta, const QString &nome, const QString &corpo)
{
    const QString caminho = QDir(pasta).filePath(nome);
    gravaArquivo(caminho, ("#!/bin/bash\n" + corpo + "\n").toUtf8());
    QFile(caminho).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
}

// Every file below a folder, relative to it, sorted.
inline QStringList arquivosAbaixo(const QString &pasta)
{
    QStringList encontrados;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        encontrados << QDir(pasta).relativeFilePath(it.next());
    encontrados.sort();
    return encontrados;
}
