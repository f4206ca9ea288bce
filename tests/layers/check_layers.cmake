# Fails when a file of one layer includes a layer above it, or when a layer that
# must stay free of Qt includes a Qt header.
#   cmake -DROOT=<tree> -P check_layers.cmake
# Dependencies run one way: cli -> analysis -> grille; window -> presentation ->
# engine -> grille (presentation keeps a run's pace by common's schedule); the window may also use analysis; common (what the front
# ends share) lies on grille and analysis, under cli and window; the page's C++
# (web) uses grille, engine, analysis and common, and nothing uses it.
# analysis/ has one door: its top-level headers. Its folders (language/,
# shared/, reading/, search/) are its own rooms, and no other layer includes them.
#
# Inside window/ and analysis/ the rooms (sub-folders) run one way too: each
# room includes only rooms listed before it below, so that no two rooms use
# each other. A new room is refused until it is given its place.
cmake_minimum_required(VERSION 3.25)

set(rooms_analysis language shared reading search models)
set(rooms_window controls text help form files rule paper classroom solve menus startup)

set(allowed_engine grille engine)
set(allowed_grille grille)
set(allowed_common grille analysis common)
set(allowed_analysis grille analysis)
# analysis/models holds the build's model tool, not the solver: it writes its
# files through common's whole-file writer.
set(allowed_model_tool grille analysis common)
set(allowed_cli grille common analysis cli)
set(allowed_presentation grille common engine presentation)
set(allowed_window grille common engine presentation analysis window)
set(allowed_web grille common engine analysis web)
set(qt_free engine grille common analysis cli web)
set(project_folders grille common engine analysis cli presentation window testing tests web)

set(faults "")
foreach(layer engine grille common analysis cli presentation window web)
  if(layer STREQUAL "web")
    # Only the page's own C++: web/node_modules holds other projects' files.
    file(GLOB_RECURSE sources "${ROOT}/web/cpp/*.h" "${ROOT}/web/cpp/*.cpp" "${ROOT}/web/compat/*.h")
  else()
    file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    set(allowed ${allowed_${layer}})
    if(source MATCHES "/analysis/models/")
      set(allowed ${allowed_model_tool})
    endif()
    set(room "")
    if(layer MATCHES "^(analysis|window)$" AND source MATCHES "/${layer}/([A-Za-z_]+)/")
      set(room "${CMAKE_MATCH_1}")
      list(FIND rooms_${layer} "${room}" room_place)
      if(room_place EQUAL -1)
        list(APPEND faults "${source}: ${layer}/${room}/ has no place among ${layer}/'s rooms")
        set(room "")
      endif()
    endif()
    foreach(line IN LISTS includes)
      if(room AND line MATCHES "#[ \t]*include[ \t]*\"${layer}/([A-Za-z_]+)/")
        set(other "${CMAKE_MATCH_1}")
        list(FIND rooms_${layer} "${other}" other_place)
        if(NOT other STREQUAL room AND other_place GREATER_EQUAL room_place)
          list(APPEND faults "${source}: ${layer}/${room}/ includes ${layer}/${other}/, a room above it")
        endif()
      endif()
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z_]+)/")
        set(folder "${CMAKE_MATCH_1}")
        if(folder IN_LIST project_folders AND NOT folder IN_LIST allowed)
          list(APPEND faults "${source}: ${layer}/ includes ${folder}/")
        elseif(folder STREQUAL "analysis" AND NOT layer STREQUAL "analysis"
               AND line MATCHES "#[ \t]*include[ \t]*\"analysis/[^\"]*/")
          list(APPEND faults "${source}: ${layer}/ reaches behind analysis/'s door")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)" AND layer IN_LIST qt_free)
        list(APPEND faults "${source}: ${layer}/ includes Qt (${CMAKE_MATCH_1})")
      endif()
    endforeach()
  endforeach()
endforeach()

# One line a fault, unwrapped (an error message would be wrapped at any width).
foreach(fault IN LISTS faults)
  message(STATUS "${fault}")
endforeach()
if(faults)
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include(s) against the layers")
endif()
message(STATUS "Every layer and every room includes only what lies below it")
