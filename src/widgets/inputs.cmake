# The profile picture of the forms.
quorvel_qml(QML ProfileWidget.qml)

# The whole-number stepper of the order form's quantities and prices, and the
# tool button its lines draw at rest.
quorvel_qml(QML NumberStepper.qml RestingToolButton.qml)

# The bottom bar of the step-by-step forms (the profile and shop wizards).
quorvel_qml(QML WizardBar.qml)
