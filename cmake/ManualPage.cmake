# Installs a manual page compressed as Debian wants it (gzip -9n: no name, no
# time stamp, so that the package builds the same every time).
#   zilmarin_manual_page(SOURCE page.1 [LANGUAGE ru])
function(zilmarin_manual_page)
  cmake_parse_arguments(PAGE "" "SOURCE;LANGUAGE" "" ${ARGN})
  get_filename_component(name ${PAGE_SOURCE} NAME)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/man/${PAGE_LANGUAGE})
  set(compressed ${folder}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${PAGE_SOURCE} ${folder}/${name}
    COMMAND gzip -9nf ${folder}/${name}
    DEPENDS ${PAGE_SOURCE}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "manual_${PAGE_LANGUAGE}_${name}" target)
  add_custom_target(${target} ALL DEPENDS ${compressed})
  if(PAGE_LANGUAGE)
    set(destination ${CMAKE_INSTALL_MANDIR}/${PAGE_LANGUAGE}/man1)
  else()
    set(destination ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
