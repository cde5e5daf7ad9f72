include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vrks)
install(TARGETS vrks EXPORT vrks)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT vrks NAMESPACE vrks:: FILE vrksConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(vrksConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vrksConfigVersion.cmake DESTINATION ${package_dir})

# The pkg-config file finds the headers from its own place, so that `cmake --install --prefix` works.
file(RELATIVE_PATH includedir_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/vrks.pc.in vrks.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vrks.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
