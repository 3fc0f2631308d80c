# rq817_precompile(target [WIDGETS] [GTEST]): the Qt headers (with WIDGETS the
# widgets', with GTEST GoogleTest's) that nearly every source of the target includes,
# parsed once for the target rather than once a source: parsing them is most of the
# time a source takes to compile. Each target has its own, made with its own flags.
# Worth it for a target of several sources only. RQ817_PCH=OFF leaves them out.
function(rq817_precompile target)
    # A unity build parses the shared headers once a unit already: a precompiled
    # header a target would then cost more to make than it saves.
    if(NOT RQ817_PCH OR CMAKE_UNITY_BUILD)
        return()
    endif()
    cmake_parse_arguments(P "WIDGETS;GTEST" "" "" ${ARGN})
    set(headers
        <QByteArray> <QCoreApplication> <QDir> <QFile> <QList> <QObject> <QString>
        <QStringList> <QTimer> <QVector> <functional> <memory> <optional>)
    if(P_WIDGETS)
        list(APPEND headers <QApplication> <QComboBox> <QLabel> <QLineEdit> <QPushButton>
            <QWidget>)
    endif()
    if(P_GTEST)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
